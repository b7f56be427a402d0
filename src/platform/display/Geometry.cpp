/*
 * Value arithmetic for points, rectangles and affine matrices; nothing keeps state, and a result
 * is always a new value. Overlap tests rest on `intersection`, and inverses and bounds rest on the
 * six matrix fields, whose layout the header gives.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::between(Point one, Point other) {
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const {
    return !intersection(other).isEmpty();
}

// A gap between the two would make the difference of edges negative, so it is cut to 0: spans 0 to
// 10 and 20 to 30 give 10 - 20 = -10, hence width 0, which `intersects` reads as no overlap.
// Rectangles that merely touch also come out empty.
Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

// A negative margin shrinks, and may leave a negative size, which `isEmpty` counts as empty.
Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Matrix Matrix::rotation(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, while the other order takes
// it to 12.
Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (det == 0)
        return scaling(0, 0);
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::boundsOf(const Rect& rect) const {
    // Sizes come from the edge vectors, not from differences of corners, so a mere move keeps them exact.
    const Point corner = apply(rect.topLeft());
    // Under a mirroring an edge vector points backwards, so the corner is no longer the left one:
    // scaling x by -1 turns the span 0 to 10 into one that starts at -10 and is still 10 wide.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace platform
