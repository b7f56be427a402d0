// A rectangle of one colour, or with a colour and an alpha at each corner.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/Tile.h"

namespace platform {

class Quad : public Node {
public:
    Quad(double width, double height, Color color = WHITE);

    /// That of the top left corner. On an image it is a tint, and white leaves the picture as it is.
    Color color() const { return cornerColor(Corner::TopLeft); }
    void setColor(Color color) { _tile.setColor(color); }
    /// From one colour along the top edge to another along the bottom edge.
    void setVerticalGradient(Color top, Color bottom);

    Color cornerColor(Corner corner) const { return _tile[corner].color; }
    void setCornerColor(Corner corner, Color color) { _tile[corner].color = color; }
    double cornerAlpha(Corner corner) const { return _tile[corner].alpha; }
    void setCornerAlpha(Corner corner, double alpha) { _tile[corner].alpha = alpha; }

    /// Changes the size in the quad's own coordinates, where `setSize` would change the scale.
    void setLocalSize(double width, double height) { _tile.setRect({0, 0, width, height}); }
    Rect localBounds() const override { return _tile.bounds(); }

protected:
    void render(Painter& painter) override;

    Tile _tile;
};

} // namespace platform
