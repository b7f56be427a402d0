/*
 * Reads a content file in one blocking step and decodes it as a picture or as XML. Failures of
 * lookup, reading and decoding all meet in one place, because read() turns the first two into
 * empty bytes.
 */
#include "plugins/application/statics/EmbeddedFiles.h"

#include "platform/NeverDestroyed.h"
#include "platform/Report.h"
#include "platform/display/Atf.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace game {
namespace {

Bytes read(std::string_view url) {
    const auto path = Folders::contentFile(url);
    auto bytes = path ? readFile(*path) : Result<Bytes>(Bytes{});
    return bytes ? std::move(*bytes) : Bytes{};
}

} // namespace

Ref<Image> embeddedImage(std::string_view url) {
    const Bytes bytes = read(url);
    if (std::optional<Bitmap> bitmap = url.ends_with(".atf") ? decodeAtf(bytes) : Bitmap::decode(bytes))
        return Image::fromBitmap(std::move(*bitmap));
    report(Problem::BadContent, std::string(url));
    // One pixel by one, so callers get an image with a texture and need no null check.
    return Image::fromBitmap(Bitmap(1, 1));
}

Xml embeddedXml(std::string_view url) {
    const Bytes bytes = read(url);
    if (const auto document = Xml::parse(std::string(bytes.begin(), bytes.end())))
        return *document;
    report(Problem::BadContent, std::string(url));
    return {};
}

Ref<Image> makeSpinnerImage() {
    // Decoded on the first call and shared by all later spinners; each call makes only a new Image
    // around it.
    static NeverDestroyed<Ref<Texture>> picture(embeddedImage("images/spinner.png")->texture());
    const auto spinner = make<Image>(*picture);
    spinner->setSmoothing(Smoothing::Trilinear);
    spinner->alignPivot();
    return spinner;
}

} // namespace game
