// Reads the two files of one particle effect, and then makes any number of systems that share its texture.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"

namespace utils {

class ParticleLoader : public Object {
public:
    explicit ParticleLoader(std::string folder) : _folder(std::move(folder)) {}

    const std::string& folder() const { return _folder; }

    /// Calls back with a new system. A missing or damaged file is reported, and nothing is called.
    void load(Callback<Ref<ParticleSystem>> callBack = {});
    /// Null until loaded, and after `dispose`.
    Ref<ParticleSystem> getParticleInstance() const;
    bool isLoaded() const { return _texture != nullptr; }
    void dispose();

private:
    void onDescriptionRead(const Result<Bytes>& bytes);
    void onPictureRead(const Result<Bytes>& bytes);

    std::string _folder;
    Callback<Ref<ParticleSystem>> _callBack;
    Xml _pex;
    Ref<Texture> _texture;
};

} // namespace utils
