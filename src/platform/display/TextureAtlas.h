// Named regions of one texture. Destroying the atlas destroys the texture.
#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string_view>

namespace platform {

class Xml;

class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Ref<Texture> texture);
    /// The description holds `<SubTexture name x y width height/>` elements, in pixels. Regions are neither trimmed
    /// nor turned.
    TextureAtlas(Ref<Texture> texture, const Xml& description);

    const Ref<Texture>& texture() const { return _texture; }

    /// In the texture's logical units. It replaces a region of the same name.
    void addRegion(const std::string& name, const Rect& area);

    /// Null when there is no such region.
    Ref<Texture> findTexture(std::string_view name) const;
    /// The same for a region that ought to be there: its absence is reported as a problem.
    Ref<Texture> getTexture(std::string_view name) const;
    /// The regions whose names start so, in name order.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;

protected:
    void tearDown() override;

private:
    Ref<Texture> _texture;
    std::map<std::string, Ref<Texture>, std::less<>> _regions;
};

} // namespace platform
