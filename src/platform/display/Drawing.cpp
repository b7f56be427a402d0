/*
 * Collects shapes as data and paints them through cairo only when drawInto is called. Every shape
 * is a rounded box or a path of corners: rect and circle go through roundRect, and line goes
 * through polygon. For each shape drawInto opens a context under the shape's offset and the
 * matrix, traces the path, fills it and then strokes it, so later shapes cover earlier ones and an
 * outline lies over its own fill.
 */
#include "platform/display/Drawing.h"

#include "platform/display/Cairo.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double FULL_CHANNEL = 255;

void traceRoundRect(cairo_t* context, const Rect& box, double radius) {
    if (radius <= 0) {
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        return;
    }
    // The arcs turn around the corners of the box shrunk by the radius, and cairo joins them with
    // straight sides. A box of 100 by 40 at the origin with a radius of 10 has its centres at 10
    // and 90 across, 10 and 30 down.
    const Rect centers = box.inflated(-radius);
    cairo_arc(context, centers.right(), centers.y, radius, radians(-90), 0);
    cairo_arc(context, centers.right(), centers.bottom(), radius, 0, radians(90));
    cairo_arc(context, centers.x, centers.bottom(), radius, radians(90), radians(180));
    cairo_arc(context, centers.x, centers.y, radius, radians(180), radians(270));
    cairo_close_path(context);
}

void tracePolygon(cairo_t* context, const std::vector<Point>& corners) {
    // Without a current point the first cairo_line_to only moves there. Two corners stay an open
    // line.
    for (const Point& corner : corners)
        cairo_line_to(context, corner.x, corner.y);
    if (corners.size() > 2)
        cairo_close_path(context);
}

void useColor(cairo_t* context, Color color, double alpha) {
    cairo_set_source_rgba(context, redOf(color) / FULL_CHANNEL, greenOf(color) / FULL_CHANNEL,
                          blueOf(color) / FULL_CHANNEL, alpha);
}

CairoPtr<cairo_pattern_t> gradientOf(const Fill& fill) {
    if (fill.kind == Fill::Kind::Linear)
        return CairoPtr<cairo_pattern_t>(cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y));

    const Rect box = Rect::between(fill.from, fill.to);
    // A pattern matrix leads from the drawing to the pattern, so it takes the box to a disc of
    // radius 1. In a box of 200 by 100 at the origin, the point (200, 50) is moved to (100, 0) and
    // scaled to (1, 0), which is on the rim.
    CairoPtr<cairo_pattern_t> unitDisc(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_matrix_t boxToDisc;
    cairo_matrix_init_scale(&boxToDisc, 2 / box.width, 2 / box.height);
    cairo_matrix_translate(&boxToDisc, -box.center().x, -box.center().y);
    cairo_pattern_set_matrix(unitDisc.get(), &boxToDisc);
    return unitDisc;
}

void useGradient(cairo_t* context, const Fill& fill) {
    const auto gradient = gradientOf(fill);
    for (const ColorStop& stop : fill.stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), stop.offset, redOf(stop.color) / FULL_CHANNEL,
                                          greenOf(stop.color) / FULL_CHANNEL, blueOf(stop.color) / FULL_CHANNEL,
                                          stop.alpha);
    }
    // The context keeps its own reference, so the gradient may be released here.
    cairo_set_source(context, gradient.get());
}

void fillPath(cairo_t* context, const Fill& fill) {
    if (fill.kind == Fill::Kind::None || fill.stops.empty())
        return;
    if (fill.kind == Fill::Kind::Solid)
        useColor(context, fill.stops.front().color, fill.stops.front().alpha);
    else
        useGradient(context, fill);
    cairo_fill_preserve(context);
}

void strokePath(cairo_t* context, const Stroke& stroke) {
    if (stroke.thickness <= 0)
        return;
    useColor(context, stroke.color, stroke.alpha);
    cairo_set_line_width(context, stroke.thickness);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

} // namespace

Fill Fill::solid(Color color, double alpha) {
    return {Kind::Solid, {}, {}, {{0, color, alpha}}};
}

Fill Fill::linear(Point from, Point to, std::vector<ColorStop> stops) {
    return {Kind::Linear, from, to, std::move(stops)};
}

Fill Fill::radial(const Rect& box, std::vector<ColorStop> stops) {
    // gradientOf rebuilds the box from the two corners stored below and divides by its sides, so
    // an empty box gives no fill at all.
    if (box.isEmpty())
        return {};
    return {Kind::Radial, box.topLeft(), {box.right(), box.bottom()}, std::move(stops)};
}

Drawing& Drawing::rect(const Rect& box, Fill fill, Stroke stroke) {
    return roundRect(box, 0, std::move(fill), stroke);
}

Drawing& Drawing::roundRect(const Rect& box, double cornerDiameter, Fill fill, Stroke stroke) {
    // No corner takes more than half the shorter side: a diameter of 30 on a box of 100 by 20
    // gives a radius of 10.
    const double radius = std::min({cornerDiameter, box.width, box.height}) / 2;
    _shapes.push_back({box, radius, {}, std::move(fill), stroke, {}});
    return *this;
}

Drawing& Drawing::circle(Point center, double radius, Fill fill, Stroke stroke) {
    // A square whose corner diameter equals its side has only its four arcs left.
    return roundRect(Rect{center.x, center.y, 0, 0}.inflated(radius), 2 * radius, std::move(fill), stroke);
}

Drawing& Drawing::polygon(std::vector<Point> corners, Fill fill, Stroke stroke) {
    if (corners.empty())
        return *this;
    Rect box = Rect::between(corners.front(), corners.front());
    for (const Point& corner : corners)
        box = box.united(Rect::between(corner, corner));
    _shapes.push_back({box, 0, std::move(corners), std::move(fill), stroke, {}});
    return *this;
}

Drawing& Drawing::line(Point from, Point to, Stroke stroke) {
    return polygon({from, to}, {}, stroke);
}

Drawing& Drawing::add(const Drawing& other, Point offset) {
    // Copied first, so that a drawing can be added to itself.
    for (Shape& shape : std::vector<Shape>(other._shapes)) {
        shape.offset = shape.offset + offset;
        _shapes.push_back(std::move(shape));
    }
    return *this;
}

Rect Drawing::bounds() const {
    std::optional<Rect> all;
    for (const Shape& shape : _shapes) {
        const Rect outlined = shape.box.inflated(shape.stroke.thickness / 2);
        const Rect placed = Matrix::translation(shape.offset.x, shape.offset.y).boundsOf(outlined);
        all = all ? all->united(placed) : placed;
    }
    return all.value_or(Rect{});
}

void Drawing::drawInto(Bitmap& bitmap, const Matrix& matrix) const {
    for (const Shape& shape : _shapes) {
        const auto context = cairoContextOf(bitmap, Matrix::translation(shape.offset.x, shape.offset.y).then(matrix));
        if (shape.corners.empty())
            traceRoundRect(context.get(), shape.box, shape.cornerRadius);
        else
            tracePolygon(context.get(), shape.corners);
        fillPath(context.get(), shape.fill);
        strokePath(context.get(), shape.stroke);
    }
}

Bitmap Drawing::toBitmap() const {
    const Rect extent = bounds();
    // Measured from the origin, not from the left edge of the bounds: a shape from 10 to 30.5
    // gives a width of 31.
    Bitmap bitmap(static_cast<int>(std::ceil(extent.right())), static_cast<int>(std::ceil(extent.bottom())));
    drawInto(bitmap);
    return bitmap;
}

} // namespace platform
