#include "plugins/application/views/screen/ui/map/MapSurround.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A zone centred in its view, touching the top, with land to be shown on both sides and below.
constexpr Rect ZONE{100, 0, 280, 260};
constexpr Rect VIEW{0, 0, 480, 300};

/// A corner's value at a spot of a box, from the four corners' values.
template <class Value>
double across(const Rect& box, Point spot, Value value) {
    const double right = (spot.x - box.x) / box.width;
    const double down = (spot.y - box.y) / box.height;
    const double top = value(Corner::TopLeft) + (value(Corner::TopRight) - value(Corner::TopLeft)) * right;
    const double bottom = value(Corner::BottomLeft) + (value(Corner::BottomRight) - value(Corner::BottomLeft)) * right;
    return top + (bottom - top) * down;
}

/// How much of the zone's light the surround takes away at a spot, from 0 to 1: by tinting its pictures or by the
/// shades over them.
double shadeAt(const Sprite& surround, Point spot) {
    double through = 1;
    for (const Ref<Node>& child : surround.children()) {
        const auto quad = as<Quad>(child);
        const Rect box = child->bounds();
        if (!quad || !box.contains(spot))
            continue;
        if (as<Image>(child)) {
            through *= across(box, spot, [&](Corner corner) {
                const Color tint = quad->cornerColor(corner);
                return (redOf(tint) + greenOf(tint) + blueOf(tint)) / (3.0 * 0xFF);
            });
        } else {
            through *= 1 - across(box, spot, [&](Corner corner) { return quad->cornerAlpha(corner); });
        }
    }
    return 1 - through;
}

TEST(MapSurround, TheShadeStartsClearAtEachSeamAndDeepensToTheViewsEdges) {
    const Ref<Sprite> surround = makeMapSurround(nullptr, ZONE, VIEW);
    struct Way {
        const char* name;
        Point seam;
        Point step;
        double length;
    };
    const Way ways[] = {
        {"left", {ZONE.x, 130}, {-1, 0}, ZONE.x - VIEW.x},
        {"right", {ZONE.right(), 130}, {1, 0}, VIEW.right() - ZONE.right()},
        {"below", {240, ZONE.bottom()}, {0, 1}, VIEW.bottom() - ZONE.bottom()},
        {"below the left corner", {ZONE.x, ZONE.bottom()}, {-1, 1}, VIEW.bottom() - ZONE.bottom()},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        double before = 0;
        for (double distance = 0.5; distance < way.length; ++distance) {
            const double shade =
                shadeAt(*surround, {way.seam.x + way.step.x * distance, way.seam.y + way.step.y * distance});
            ASSERT_GE(shade, before) << distance;
            ASSERT_LT(shade - before, 0.1) << "a soft edge, not a line, at " << distance << " from the zone";
            before = shade;
        }
        EXPECT_GT(before, 0.6) << "the view's edge lies in shadow";
    }
    EXPECT_EQ(shadeAt(*surround, ZONE.center()), 0) << "the zone itself is not shaded";
}

TEST(MapSurround, AZoneThatCoversTheViewHasNoSurroundings) {
    EXPECT_TRUE(makeMapSurround(nullptr, {0, 0, 480, 300}, VIEW)->children().empty());
}

} // namespace
} // namespace game
