/*
 * Turns each tile into one quad of the draw list, with the painter's current matrix, alpha, clip,
 * blend mode and filter worked in. Corners are placed on the CPU, so the list needs no matrix
 * later and quads under different matrices can share a batch.
 */
#include "platform/display/render/ListPainter.h"

#include "platform/display/Texture.h"

namespace platform {

void ListPainter::draw(const Tile& tile) {
    const Texture* texture = tile.texture.get();
    if (texture && texture->isDisposed())
        return;

    const Rect surfaceArea = texture ? texture->surfaceArea() : Rect{};
    QuadVertices quad;
    Pixel anyTint = 0;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner] = placed(tile.vertices[corner], surfaceArea);
        anyTint |= quad[corner].tint;
    }
    // Tints are premultiplied, so zero in all four corners means no colour and no alpha: the quad
    // would leave no mark, and is dropped.
    if (anyTint == 0)
        return;
    _list.add(quad, {texture ? texture->surface() : nullptr, state().blendMode, tile.smoothing, state().clip,
                     state().filter});
}

std::optional<Rect> ListPainter::shownArea() const {
    return state().clip ? state().clip->intersection(_list.area()) : _list.area();
}

Vertex ListPainter::placed(const Tile::Vertex& corner, const Rect& surfaceArea) const {
    const Point position = state().matrix.apply(corner.position);
    return {static_cast<float>(position.x), static_cast<float>(position.y),
            static_cast<float>(surfaceArea.x + corner.texCoords.x * surfaceArea.width),
            static_cast<float>(surfaceArea.y + corner.texCoords.y * surfaceArea.height),
            premultiplied(corner.color, corner.alpha * state().alpha)};
}

} // namespace platform
