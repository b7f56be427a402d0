/*
 * Applies one optional clip rectangle to a container's bounds, drawing and touches alike.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

namespace platform {

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    const Rect content = Container::boundsUnder(matrix);
    // The clip is mapped by the same matrix before the two are intersected.
    return _clipRect ? content.intersection(matrix.boundsOf(*_clipRect)) : content;
}

void Sprite::render(Painter& painter) {
    // Set before the children are painted.
    if (_clipRect)
        painter.clipTo(*_clipRect);
    Container::render(painter);
}

Node* Sprite::hitTestContent(Point local) {
    return !_clipRect || _clipRect->contains(local) ? Container::hitTestContent(local) : nullptr;
}

} // namespace platform
