// The everyday container. There is no need to flatten one: the renderer batches the whole tree as it is, and leaves
// alone whatever did not change.
#pragma once

#include "platform/display/Container.h"

namespace platform {

class Sprite : public Container {
public:
    /// In the sprite's own coordinates. Nothing outside it is drawn, touched or counted in the bounds. It stays upright
    /// on screen, so on a turned sprite it acts as its bounding box.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rect>& rect) { _clipRect = rect; }

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void render(Painter& painter) override;
    Node* hitTestContent(Point local) override;

private:
    std::optional<Rect> _clipRect;
};

} // namespace platform
