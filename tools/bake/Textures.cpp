/*
 * Describes how pictures become textures, as recipes that do their drawing only when cooked. An
 * atlas is laid out at once, from the sizes alone; its ingredients are the single pictures as ATF,
 * which its cook decodes and copies to their spots. The layout is also written as XML, which
 * serves both as a result and as the description in the sheet's key.
 */
#include "tools/bake/Textures.h"

#include "platform/data/Xml.h"
#include "platform/display/Atf.h"
#include "tools/bake/Packing.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {

namespace {

// Used for the packing and for the bleed alike; a wider bleed than the packing allows for would
// paint over neighbours.
constexpr int MARGIN = 2;

// The edge is repeated into the margin, so that filtering finds the picture's own colours there and the mirrored halves
// of a panel meet without a seam.
void copyWithBleed(Bitmap& sheet, const Bitmap& picture, Packing::Spot spot) {
    for (int y = -MARGIN; y < picture.height() + MARGIN; ++y) {
        // Rows outside the picture repeat the nearest one: at height 10, y runs from -2 to 11, and
        // rows 0 and 9 are each written three times.
        const int row = std::clamp(y, 0, picture.height() - 1);
        const auto from = picture.pixels().begin() + row * picture.width();
        auto to = sheet.pixels().begin() + (spot.y + y) * sheet.width() + spot.x - MARGIN;
        to = std::fill_n(to, MARGIN, from[0]);
        to = std::copy_n(from, picture.width(), to);
        std::fill_n(to, MARGIN, from[picture.width() - 1]);
    }
}

Bytes assemble(const Packing& packing, const std::vector<Bytes>& pictures) {
    Bitmap sheet(packing.sheet.width, packing.sheet.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto picture = decodeAtf(pictures[i]);
        if (!picture)
            throw std::runtime_error("a picture in the cache is damaged: empty the cache");
        // Pictures and spots share their order, which atlasOf() sets up.
        copyWithBleed(sheet, *picture, packing.spots[i]);
    }
    return encodeAtf(sheet);
}

} // namespace

RecipePtr atfOf(const Picture& picture, Size size) {
    // The key holds the size and the SVG but not the name, so equal pictures share one result. The
    // lambda keeps copies, as it runs after this call.
    return makeRecipe(fmt::format("atf {} {} {}", size.width, size.height, picture.svg), {},
                      [picture, size](const auto&) { return encodeAtf(picture.render(size)); });
}

RecipePtr pngOf(const Picture& picture) {
    return makeRecipe("png " + picture.svg, {},
                      [picture](const auto&) { return picture.render(picture.sizeAt(1, 1)).encodePng(); });
}

AtlasRecipes atlasOf(const std::string& name, const std::vector<Picture>& pictures, double scaleX, double scaleY) {
    std::vector<Size> sizes;
    std::vector<RecipePtr> ingredients;
    for (const Picture& picture : pictures) {
        sizes.push_back(picture.sizeAt(scaleX, scaleY));
        ingredients.push_back(atfOf(picture, sizes.back()));
    }
    const auto packing = packRectangles(sizes, MARGIN);
    if (!packing)
        throw SourceError(pictures.front().place, "the atlas \"" + name + "\" is too full for one texture");

    Xml atlas = Xml::element("TextureAtlas").setAttribute("imagePath", name + ".png");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Xml region = atlas.appendChild("SubTexture").setAttribute("name", pictures[i].name);
        // The region is the picture without its bleed, in pixels of the sheet. Pivots are scaled
        // along: 10 at a scale of 0.5 becomes 5.
        region.setAttribute("x", packing->spots[i].x).setAttribute("y", packing->spots[i].y);
        region.setAttribute("width", sizes[i].width).setAttribute("height", sizes[i].height);
        if (const auto pivot = pictures[i].pivot)
            region.setAttribute("pivotX", pivot->x * scaleX).setAttribute("pivotY", pivot->y * scaleY);
    }
    const std::string description = atlas.toString();
    // The packing is copied into the cook, because the local one is gone when the sheet is made.
    const auto cook = [packing = *packing](const std::vector<Bytes>& drawn) { return assemble(packing, drawn); };
    return {makeRecipe("atlas " + description, std::move(ingredients), cook), verbatim(description)};
}

} // namespace bake
