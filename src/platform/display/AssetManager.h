// Textures and atlases by name. Adding under a name in use replaces the entry; what it held goes with its last user.
#pragma once

#include "platform/display/TextureAtlas.h"

namespace platform {

class AssetManager : public Object {
public:
    explicit AssetManager(double scaleFactor = 1) : _scaleFactor(scaleFactor) {}

    /// Texture pixels per logical unit, for those who make textures to put here.
    double scaleFactor() const { return _scaleFactor; }

    void addTexture(const std::string& name, Ref<Texture> texture);
    void removeTexture(std::string_view name, bool dispose = true);
    /// The texture added under the name, or else the region of that name in any atlas, or else null.
    Ref<Texture> findTexture(std::string_view name) const;
    /// The same for a texture that ought to be there: its absence is reported as a problem.
    Ref<Texture> getTexture(std::string_view name) const;

    void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    void removeTextureAtlas(std::string_view name, bool dispose = true);
    /// Null when there is none.
    Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;

protected:
    void tearDown() override;

private:
    double _scaleFactor;
    std::map<std::string, Ref<Texture>, std::less<>> _textures;
    std::map<std::string, Ref<TextureAtlas>, std::less<>> _atlases;
};

} // namespace platform
