/*
 * Stores a picture as one row-major array of premultiplied pixels and does the copying, drawing
 * and blurring on it. Plain copies and the blur work on the array directly, while draw goes
 * through Cairo for transforms and blending. Reads outside the picture give transparent pixels and
 * writes there are dropped.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Cairo.h"

#include <algorithm>

namespace platform {
namespace {

/// The sum of the pixels under a sliding box, one total per channel.
struct BoxSum {
    unsigned alpha = 0;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;

    // A single difference may wrap below zero, but unsigned arithmetic makes the total come out
    // right as long as only pixels that entered before leave.
    void slide(Pixel entering, Pixel leaving) {
        alpha += alphaOf(entering) - alphaOf(leaving);
        red += redOf(entering) - redOf(leaving);
        green += greenOf(entering) - greenOf(leaving);
        blue += blueOf(entering) - blueOf(leaving);
    }

    Pixel average(unsigned count) const {
        // With premultiplied pixels, no alpha means no color either, so the divisions can be
        // skipped.
        if (alpha == 0)
            return 0;
        // Rounds to the nearest: a total of 13 over 5 pixels gives (13 + 2) / 5 = 3.
        const auto mean = [count](unsigned total) { return (total + count / 2) / count; };
        return mean(alpha) << 24 | rgb(mean(red), mean(green), mean(blue));
    }
};

/// Blurs each row and writes it as a column, so that a second call blurs the other way and turns the picture back.
void blurRowsIntoColumns(const Pixel* source, Pixel* target, int width, int height, int radius) {
    const auto boxSize = static_cast<unsigned>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = source + y * width;
        BoxSum sum;
        // Starting at -radius fills the box before the first pixel is written. With a radius of 1,
        // the step at x = 2 takes in pixel 3 and lets go of pixel 0, leaving 1 to 3. Places beyond
        // the row count as transparent, so the borders fade.
        for (int x = -radius; x < width; ++x) {
            sum.slide(x + radius < width ? row[x + radius] : 0, x > radius ? row[x - radius - 1] : 0);
            if (x >= 0)
                target[x * height + y] = sum.average(boxSize);
        }
    }
}

// An amount of 4 gives a radius of 2 and a box of 5 pixels. Below 2 the radius is 0, which leaves
// the pixels as they are.
int radiusOf(double amount) {
    return static_cast<int>(std::clamp(amount / 2, 0.0, double{Bitmap::MAX_SIDE}));
}

} // namespace

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, BLACK, 0) {}

Bitmap::Bitmap(int width, int height, Color color, double alpha)
    : _width(std::clamp(width, 0, MAX_SIDE)), _height(std::clamp(height, 0, MAX_SIDE)),
      _pixels(static_cast<std::size_t>(_width * _height), premultiplied(color, alpha)) {}

// Does no check of its own, so callers make sure that the point lies inside.
std::size_t Bitmap::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y * _width + x);
}

Pixel Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? _pixels[indexOf(x, y)] : 0;
}

void Bitmap::setPixel(int x, int y, Pixel pixel) {
    if (contains(x, y))
        _pixels[indexOf(x, y)] = pixel;
}

// Replaces pixels without blending and clips to both pictures. At x = -3 the copy starts at column
// 0 here and column 3 of the source.
void Bitmap::copyPixels(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source._width, _width) - left;
    if (count <= 0)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(&source._pixels[source.indexOf(left - x, row - y)], count, &_pixels[indexOf(left, row)]);
}

// Parts of the area that lie outside this picture stay transparent.
Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    Bitmap area(width, height);
    area.copyPixels(*this, -x, -y);
    return area;
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix, double alpha) {
    const auto context = cairoContextOf(*this, matrix);
    cairo_set_source_surface(context.get(), cairoSurfaceOf(source).get(), 0, 0);
    // Padding keeps the border of an enlarged picture from fading out.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    // The clip is needed because the padded border would otherwise spread over the whole target.
    cairo_rectangle(context.get(), 0, 0, source._width, source._height);
    cairo_clip(context.get());
    cairo_paint_with_alpha(context.get(), alpha);
    // Captions are taken over only while this bitmap has none, so those of the first captioned
    // source stay.
    if (_captions.empty()) {
        for (const Caption& caption : source._captions)
            _captions.push_back(caption.mapped(matrix));
    }
}

void Bitmap::blur(double amountX, double amountY, int quality) {
    // Holds the picture on its side, with as many pixels but width and height swapped, which is
    // why the second call below passes them the other way round.
    std::vector<Pixel> turned(_pixels.size());
    for (int pass = 0; pass < quality; ++pass) {
        blurRowsIntoColumns(_pixels.data(), turned.data(), _width, _height, radiusOf(amountX));
        blurRowsIntoColumns(turned.data(), _pixels.data(), _height, _width, radiusOf(amountY));
    }
}

} // namespace platform
