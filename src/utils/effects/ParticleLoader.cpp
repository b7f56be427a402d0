/*
 * Loads an effect in two steps, the description and then the picture, and calls back once both are
 * there. A failure at either step ends the chain. Systems are then built on demand from the kept
 * pair.
 */
#include "utils/effects/ParticleLoader.h"

#include "platform/Report.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Texture.h"
#include "platform/net/UrlLoader.h"

namespace utils {
namespace {

constexpr const char* DESCRIPTION_FILE = "/particle.pex";
constexpr const char* PICTURE_FILE = "/texture.png";

} // namespace

void ParticleLoader::load(Callback<Ref<ParticleSystem>> callBack) {
    // Kept until the second file has been read.
    _callBack = std::move(callBack);
    loadUrl(_folder + DESCRIPTION_FILE, callback(&ParticleLoader::onDescriptionRead));
}

Ref<ParticleSystem> ParticleLoader::getParticleInstance() const {
    if (!isLoaded())
        return nullptr;
    const auto system = make<ParticleSystem>(_pex, _texture);
    system->setName(_folder);
    return system;
}

void ParticleLoader::dispose() {
    _pex = {};
    destroyAndReset(_texture);
}

void ParticleLoader::onDescriptionRead(const Result<Bytes>& bytes) {
    if (!bytes)
        return;
    const auto pex = Xml::parse(asText(*bytes));
    if (!pex)
        return report(Problem::BadContent, _folder + DESCRIPTION_FILE + ": " + pex.error());
    // Stored before the picture is requested, so a loader that has its texture also has its
    // description.
    _pex = *pex;
    loadUrl(_folder + PICTURE_FILE, callback(&ParticleLoader::onPictureRead));
}

void ParticleLoader::onPictureRead(const Result<Bytes>& bytes) {
    if (!bytes)
        return;
    auto picture = Bitmap::decode(*bytes);
    if (!picture)
        return report(Problem::BadContent, _folder + PICTURE_FILE + ": damaged picture");
    _texture = Texture::fromBitmap(std::move(*picture));
    // The callback is taken out before it runs, so it is called once at most and may itself start
    // another load.
    if (const auto callBack = std::exchange(_callBack, {}))
        callBack(getParticleInstance());
}

} // namespace utils
