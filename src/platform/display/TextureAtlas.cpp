/*
 * Cuts one texture into named regions and hands them out by name. A sorted map holds the regions,
 * filled from an XML description or one at a time; exact lookups and prefix searches both read it.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/Report.h"
#include "platform/data/Xml.h"

namespace platform {

TextureAtlas::TextureAtlas(Ref<Texture> texture) : _texture(std::move(texture)) {}

TextureAtlas::TextureAtlas(Ref<Texture> texture, const Xml& description) : TextureAtlas(std::move(texture)) {
    for (const Xml& region : description.children("SubTexture")) {
        // Turns pixels into the texture's logical units: at a scale of 2, an x of 64 becomes 32.
        const auto logical = [&](std::string_view name) { return region.numberAttribute(name) / _texture->scale(); };
        addRegion(region.attribute("name"), {logical("x"), logical("y"), logical("width"), logical("height")});
    }
}

void TextureAtlas::addRegion(const std::string& name, const Rect& area) {
    const Ref<Texture> region = _texture->region(area);
    region->setName(name);
    _regions[name] = region;
}

Ref<Texture> TextureAtlas::findTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    Ref<Texture> region = findTexture(name);
    if (!region)
        report(Problem::MissingTexture, std::string(name));
    return region;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> regions;
    // Names that share a prefix lie side by side in the map, so the walk can stop at the first
    // that lacks it. An empty prefix matches every name.
    for (auto next = _regions.lower_bound(prefix); next != _regions.end() && next->first.starts_with(prefix); ++next)
        regions.push_back(next->second);
    return regions;
}

void TextureAtlas::tearDown() {
    _texture->destroy();
    Object::tearDown();
}

} // namespace platform
