// Points, rectangles and affine matrices. The y axis points down, and angles are radians, clockwise on screen.
#pragma once

#include <numbers>

namespace platform {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

/// In whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect of(PixelSize size) { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }
    /// The rectangle that has these two points as opposite corners.
    static Rect between(Point one, Point other);

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. One without area still counts, as a point or a line.
    Rect united(const Rect& other) const;
    /// Grown by the margin on every side.
    Rect inflated(double margin) const;

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double angle);

    /// This transformation followed by the next.
    Matrix then(const Matrix& next) const;
    constexpr double determinant() const { return a * d - b * c; }
    /// A matrix that flattens the plane has no inverse; the result then maps every point to the origin.
    Matrix inverted() const;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    Rect boundsOf(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
