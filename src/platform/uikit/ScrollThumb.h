// The thumb of a vertical scroll bar: a picture in three slices, of which the middle one stretches.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Object.h"

namespace platform {

class Painter;
class Texture;

class ScrollThumb {
public:
    ScrollThumb() = default;
    ScrollThumb(const Ref<Texture>& texture, double topCap, double middle);

    bool hasSkin() const { return _middle != nullptr; }

    /// Along the right edge of the viewport, as long as the share of the content that is in sight.
    Rect boundsIn(const Rect& viewport, double position, double maximum) const;
    void paint(Painter& painter, const Rect& bounds) const;

private:
    Ref<Texture> _top;
    Ref<Texture> _middle;
    Ref<Texture> _bottom;
};

} // namespace platform
