/*
 * Places, tints and measures the four corners of a tile. The setters overwrite what the corners
 * held, while transforming works on the current values, so repeated transforms add up.
 */
#include "platform/display/Tile.h"

#include <algorithm>

namespace platform {

Tile::Tile(const Rect& rect, Ref<Texture> picture) : texture(std::move(picture)) {
    setRect(rect);
}

void Tile::setRect(const Rect& rect) {
    (*this)[Corner::TopLeft].position = {rect.x, rect.y};
    (*this)[Corner::TopRight].position = {rect.right(), rect.y};
    (*this)[Corner::BottomLeft].position = {rect.x, rect.bottom()};
    (*this)[Corner::BottomRight].position = {rect.right(), rect.bottom()};
}

void Tile::setColor(Color color) {
    for (Vertex& vertex : vertices)
        vertex.color = color;
}

void Tile::setAlpha(double alpha) {
    for (Vertex& vertex : vertices)
        vertex.alpha = alpha;
}

void Tile::transform(const Matrix& matrix, double alpha) {
    for (Vertex& vertex : vertices) {
        vertex.position = matrix.apply(vertex.position);
        vertex.alpha *= alpha;
    }
}

// The search starts from a real corner, because starting from zero would stretch the box to the
// origin. For a turned tile this is the upright box around it, not its own outline.
Rect Tile::bounds() const {
    Point low = vertices.front().position;
    Point high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

} // namespace platform
