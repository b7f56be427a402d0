/*
 * Paints the dialog's plate, title band and buttons from vector shapes. Each picture starts with
 * addSlab and ends in painted, which turns the drawing into pixels; plate and band place their
 * ornaments by the body that addSlab returns. Later shapes cover earlier ones, so the order of the
 * calls is the order of the layers.
 */
#include "platform/uikit/DialogSkin.h"

#include "platform/display/Drawing.h"

#include <cmath>

namespace platform::dialogSkin {
namespace {

struct Material {
    Color light;
    Color base;
    Color shade;
};

constexpr Material BRASS{0xFFE08A, 0xD9A036, 0x94601C};
constexpr Material GREEN{0xD2FF7A, 0x6FC41E, 0x3B7D14};
constexpr Material PINK{0xFFA6C9, 0xE2447F, 0x96214F};
constexpr Color PLUM_LIGHT = 0x57293F;
constexpr Color PLUM_DARK = 0x28101E;

constexpr double OUTLINE = 4;
constexpr double FRAME = 20;
constexpr double SHADOW = 6;
constexpr double RIVET_RADIUS = 5;
constexpr double RIVET_SPACING = 90;

/// A rounded slab with an outline, a shade along its bottom, a highlight along its top and a shadow beneath.
Rect addSlab(Drawing& drawing, double width, double height, double corner, const Material& material) {
    // The shadow's depth comes off the height, so that slab and shadow together fill the bitmap:
    // at 72 high the outlined slab is 66 and the body 58, starting at 4.
    const Rect outer{0, 0, width, height - SHADOW};
    const Rect body = outer.inflated(-OUTLINE);
    const double inner = corner - 2 * OUTLINE;
    drawing.roundRect({0, SHADOW, outer.width, outer.height}, corner, Fill::solid(BLACK, 0.35))
        .roundRect(outer, corner, Fill::solid(INK))
        .roundRect(body, inner, Fill::solid(material.shade))
        .roundRect({body.x, body.y, body.width, body.height - 6}, inner, Fill::solid(material.base))
        .roundRect({body.x + corner / 3, body.y + 3, body.width * 0.55, 4}, 4, Fill::solid(material.light));
    return body;
}

void addRivet(Drawing& drawing, Point center) {
    drawing.circle(center, RIVET_RADIUS, Fill::solid(BRASS.shade), {2, INK})
        .circle(center - Point{1, 1}, RIVET_RADIUS / 2.5, Fill::solid(BRASS.light));
}

// The row stops one step short of `to`. A length of 258 gives round(2.87) = 3 gaps of 86 and so 3
// rivets; the max keeps one rivet on a very short row.
void addRivetRow(Drawing& drawing, Point from, Point to) {
    const double gaps = std::max(1.0, std::round((to - from).length() / RIVET_SPACING));
    for (double step = 0; step < gaps; ++step) {
        addRivet(drawing, from + (to - from) * (step / gaps));
    }
}

/// Slime spilt on the top edge of the plate, with a drip of each length running down from it.
void addSpill(Drawing& drawing, double x, std::initializer_list<double> lengths) {
    constexpr double DRIP = 13;
    constexpr double PITCH = 18;
    // The first blob is the pool that joins the drips and reaches 8 past them on both sides: three
    // drips span 49 from x, and the pool runs from x - 8 for 65.
    std::vector<Rect> blobs = {{x - 8, OUTLINE, PITCH * static_cast<double>(lengths.size()) + 11, 17}};
    for (const double length : lengths) {
        blobs.push_back({x, OUTLINE, DRIP, length});
        x += PITCH;
    }
    // All the outlines go first, so that the blobs run together.
    for (const Rect& blob : blobs) {
        drawing.roundRect(blob.inflated(3), DRIP + 6, Fill::solid(INK));
    }
    for (const Rect& blob : blobs) {
        drawing.roundRect(blob, DRIP, Fill::solid(GREEN.base));
    }
    drawing.roundRect({blobs[0].x + 6, blobs[0].y + 3, blobs[0].width / 2, 3.5}, 3.5, Fill::solid(GREEN.light));
}

Bitmap painted(const Drawing& drawing, double width, double height, double scale) {
    // Rounded up, so that a part of a pixel at the edge is kept: 72 units at 1.6875 are 121.5
    // pixels and get 122.
    Bitmap bitmap(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
    drawing.drawInto(bitmap, Matrix::scaling(scale, scale));
    return bitmap;
}

} // namespace

Bitmap plate(double width, double height, double scale) {
    Drawing drawing;
    const Rect frame = addSlab(drawing, width, height, 56, BRASS);
    const Rect face = frame.inflated(-FRAME);
    drawing.roundRect(face, 24, Fill::radial(face.inflated(40), {{0, PLUM_LIGHT}, {1, PLUM_DARK}}), {OUTLINE, INK});

    const Rect rivets = frame.inflated(-FRAME / 2 + 1);
    const double cut = FRAME * 1.5;
    // The end lies past the bottom edge, which works because the row leaves its end out: on a
    // plate 290 high it runs from 43 to 301, with rivets at 43, 129 and 215.
    addRivetRow(drawing, {rivets.x, rivets.y + cut}, {rivets.x, rivets.bottom() + cut});
    addRivetRow(drawing, {rivets.right(), rivets.y + cut}, {rivets.right(), rivets.bottom() + cut});
    addSpill(drawing, 34, {56, 36, 44});
    addSpill(drawing, width - 72, {34, 50});
    return painted(drawing, width, height, scale);
}

Bitmap band(double width, double height, double scale) {
    Drawing drawing;
    const Rect body = addSlab(drawing, width, height, 30, BRASS);
    // The centre is 18 units from the band's end, within the 46 that the dialog's title keeps
    // clear.
    addRivet(drawing, {body.x + 14, body.center().y - 2});
    addRivet(drawing, {body.right() - 14, body.center().y - 2});
    return painted(drawing, width, height, scale);
}

Bitmap button(double width, double height, bool isFirst, double scale) {
    Drawing drawing;
    addSlab(drawing, width, height, 40, isFirst ? GREEN : PINK);
    return painted(drawing, width, height, scale);
}

} // namespace platform::dialogSkin
