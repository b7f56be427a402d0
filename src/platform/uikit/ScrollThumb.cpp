/*
 * Cuts a picture into three regions once, then places and draws them as a thumb for whatever
 * scroll position it is given. The owner passes the rectangle from `boundsIn` on to `paint`, which
 * uses the regions unchecked and so must only be called when `hasSkin` is true.
 */
#include "platform/uikit/ScrollThumb.h"

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScrollThumb::ScrollThumb(const Ref<Texture>& texture, double topCap, double middle) {
    // Without a texture the slices stay null, `hasSkin` is false and `boundsIn` gives an empty
    // rectangle.
    if (!texture) {
        return;
    }
    // A picture too short for the slices, as in a low definition, is cut in thirds.
    if (topCap + middle >= texture->height()) {
        // Equality counts as too short, since it would leave the bottom cap no height.
        topCap = middle = texture->height() / 3;
    }
    const double width = texture->width();
    _top = texture->region({0, 0, width, topCap});
    _middle = texture->region({0, topCap, width, middle});
    _bottom = texture->region({0, topCap + middle, width, texture->height() - topCap - middle});
}

Rect ScrollThumb::boundsIn(const Rect& viewport, double position, double maximum) const {
    if (!hasSkin() || maximum <= 0) {
        return {};
    }
    const double shortest = _top->height() + _middle->height() + _bottom->height();
    // A viewport of 400 with a maximum of 1200 gives a length of 100, and position 600 puts it 150
    // down. The clamp keeps the thumb inside when the content is pulled past an end.
    const double length =
        std::max(shortest, std::round(viewport.height * viewport.height / (viewport.height + maximum)));
    const double offset = std::round((viewport.height - length) * std::clamp(position / maximum, 0.0, 1.0));
    return {viewport.right() - _middle->width(), viewport.y + offset, _middle->width(), length};
}

void ScrollThumb::paint(Painter& painter, const Rect& bounds) const {
    const double middleTop = bounds.y + _top->height();
    const double middleBottom = bounds.bottom() - _bottom->height();
    painter.draw(Tile({bounds.x, bounds.y, bounds.width, _top->height()}, _top));
    painter.draw(Tile({bounds.x, middleTop, bounds.width, middleBottom - middleTop}, _middle));
    painter.draw(Tile({bounds.x, middleBottom, bounds.width, _bottom->height()}, _bottom));
}

} // namespace platform
