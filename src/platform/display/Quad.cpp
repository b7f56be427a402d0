/*
 * Draws one tile as a node, keeping its colours at the corners.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, Color color) : _tile({0, 0, width, height}) {
    setColor(color);
}

void Quad::setVerticalGradient(Color top, Color bottom) {
    // Sets the bottom corners too, so it has to come first.
    setColor(top);
    setCornerColor(Corner::BottomLeft, bottom);
    setCornerColor(Corner::BottomRight, bottom);
}

void Quad::render(Painter& painter) {
    painter.draw(_tile);
}

} // namespace platform
