// Vector shapes, collected in order and then painted into a bitmap.
#pragma once

#include "platform/display/Bitmap.h"

#include <vector>

namespace platform {

struct ColorStop {
    /// From 0 at the start or centre of the gradient to 1 at its end or rim.
    double offset = 0;
    Color color = BLACK;
    double alpha = 1;
};

/// What the inside of a shape is painted with; by default, nothing. A gradient holds its end colours beyond its ends.
struct Fill {
    enum class Kind { None, Solid, Linear, Radial };

    static Fill solid(Color color, double alpha = 1);
    static Fill linear(Point from, Point to, std::vector<ColorStop> stops);
    /// From the centre of the box to the ellipse that touches its sides.
    static Fill radial(const Rect& box, std::vector<ColorStop> stops);

    Kind kind = Kind::None;
    Point from{};
    Point to{};
    std::vector<ColorStop> stops{};
};

/// A line centred on the edge of a shape; by default, none.
struct Stroke {
    double thickness = 0;
    Color color = BLACK;
    double alpha = 1;
};

class Drawing {
public:
    Drawing& rect(const Rect& box, Fill fill, Stroke stroke = {});
    Drawing& roundRect(const Rect& box, double cornerDiameter, Fill fill, Stroke stroke = {});
    Drawing& circle(Point center, double radius, Fill fill, Stroke stroke = {});
    Drawing& polygon(std::vector<Point> corners, Fill fill, Stroke stroke = {});
    Drawing& line(Point from, Point to, Stroke stroke);
    /// Puts the shapes of another drawing on top, moved by the offset, gradients included.
    Drawing& add(const Drawing& other, Point offset = {});
    void clear() { _shapes.clear(); }

    bool isEmpty() const { return _shapes.empty(); }
    /// Outlines included.
    Rect bounds() const;

    void drawInto(Bitmap& bitmap, const Matrix& matrix = {}) const;
    /// The drawing on a transparent bitmap that reaches from the origin to the far corner of its bounds.
    Bitmap toBitmap() const;

private:
    /// A path through the corners when it has some, else the box with its corners rounded.
    struct Shape {
        Rect box;
        double cornerRadius = 0;
        std::vector<Point> corners;
        Fill fill;
        Stroke stroke;
        Point offset;
    };

    std::vector<Shape> _shapes;
};

} // namespace platform
