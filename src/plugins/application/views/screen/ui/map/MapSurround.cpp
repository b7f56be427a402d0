#include "plugins/application/views/screen/ui/map/MapSurround.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/Toolkit.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The sewer's night, which the surroundings sink into.
constexpr Color SHADE = 0x1C0A14;
/// Over this much of the margin beside the seam (in units of a stage 480 wide) the shade rises from nothing to
/// SOFT_ALPHA: a soft edge in place of a line.
constexpr double SOFT_EDGE = 16;
constexpr double SOFT_ALPHA = 0.62;
/// From there it goes on deepening to the view's edge.
constexpr double EDGE_ALPHA = 0.88;

/// A picture beside the zone is its mirror image, so that the two meet on the same pixels; the view clips it.
void addMirroredTile(Sprite& surround, const Ref<Texture>& picture, const Rect& zone, int column, int row) {
    const double left = column != 0 ? 1 : 0;
    const double top = row != 0 ? 1 : 0;
    const auto image = make<Image>(picture);
    image->setTexCoords(Corner::TopLeft, {left, top});
    image->setTexCoords(Corner::TopRight, {1 - left, top});
    image->setTexCoords(Corner::BottomLeft, {left, 1 - top});
    image->setTexCoords(Corner::BottomRight, {1 - left, 1 - top});
    image->setLocalSize(zone.width, zone.height);
    image->setPosition(zone.x + column * zone.width, zone.y + row * zone.height);
    surround.addChild(image);
}

struct ShadeStop {
    double distance;
    double alpha;
};

std::vector<ShadeStop> shadeStops(double margin) {
    const double soft = SOFT_EDGE * DisplayScale::scale;
    if (margin <= soft)
        return {{0, 0}, {margin, SOFT_ALPHA * margin / soft}};
    return {{0, 0}, {soft, SOFT_ALPHA}, {margin, EDGE_ALPHA}};
}

/// A shade across the whole view, deepening from the seam at `seam` to the view's edge at `edge`: along x when
/// `horizontal`, else along y. Where two of them cross, in a corner, their shades add up.
void addShade(Sprite& surround, const Rect& view, bool horizontal, double seam, double edge) {
    const double side = edge > seam ? 1 : -1;
    const std::vector<ShadeStop> stops = shadeStops(std::abs(edge - seam));
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        const ShadeStop& inner = stops[stop - 1];
        const ShadeStop& outer = stops[stop];
        const double from = std::min(seam + side * inner.distance, seam + side * outer.distance);
        const double length = outer.distance - inner.distance;
        // At the band's lower coordinate and at its higher one.
        const double start = side > 0 ? inner.alpha : outer.alpha;
        const double end = side > 0 ? outer.alpha : inner.alpha;
        const auto band = horizontal ? make<Quad>(length, view.height, SHADE) : make<Quad>(view.width, length, SHADE);
        band->setPosition(horizontal ? from : view.x, horizontal ? view.y : from);
        band->setCornerAlpha(Corner::TopLeft, start);
        band->setCornerAlpha(Corner::TopRight, horizontal ? end : start);
        band->setCornerAlpha(Corner::BottomLeft, horizontal ? start : end);
        band->setCornerAlpha(Corner::BottomRight, end);
        surround.addChild(band);
    }
}

} // namespace

Ref<Sprite> makeMapSurround(const Ref<Texture>& picture, const Rect& zone, const Rect& view) {
    const auto surround = make<Sprite>();
    surround->setName("mapSurround");
    surround->setTouchable(false);
    for (int column = -1; column <= 1; ++column) {
        for (int row = -1; row <= 1; ++row) {
            const Rect tile{zone.x + column * zone.width, zone.y + row * zone.height, zone.width, zone.height};
            if ((column != 0 || row != 0) && !tile.intersection(view).isEmpty())
                addMirroredTile(*surround, picture, zone, column, row);
        }
    }
    if (view.x < zone.x)
        addShade(*surround, view, true, zone.x, view.x);
    if (view.right() > zone.right())
        addShade(*surround, view, true, zone.right(), view.right());
    if (view.y < zone.y)
        addShade(*surround, view, false, zone.y, view.y);
    if (view.bottom() > zone.bottom())
        addShade(*surround, view, false, zone.bottom(), view.bottom());
    return surround;
}

} // namespace game
