// A picture in main memory. It is a plain value: move it into a texture to show it.
#pragma once

#include "platform/display/Caption.h"
#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Bitmap {
public:
    /// No picture is wider or taller than this.
    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    /// Transparent. Each side is kept between 0 and MAX_SIDE.
    Bitmap(int width, int height);
    Bitmap(int width, int height, Color color, double alpha = 1);

    /// Reads a PNG or a JPEG. Gives nothing for other or damaged bytes, and for a picture with a side above maxSide.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, int maxSide = MAX_SIDE);
    /// The size that decode would give, read from the file's header alone; nothing where it would refuse the header.
    static std::optional<PixelSize> inspect(std::span<const std::uint8_t> bytes, int maxSide = MAX_SIDE);
    std::vector<std::uint8_t> encodePng() const;
    /// False when the file could not be written.
    bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    PixelSize size() const { return {_width, _height}; }
    Rect rect() const { return Rect::of(size()); }
    bool isEmpty() const { return _pixels.empty(); }

    /// Rows from the top with nothing between them, which is also the layout of a cairo ARGB32 surface.
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    /// Transparent outside the picture.
    Pixel pixel(int x, int y) const;
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Pixel pixel);

    /// Replaces the pixels of an area with those of the source, whose top left corner goes to (x, y).
    void copyPixels(const Bitmap& source, int x, int y);
    /// A copy of an area; what lies outside this picture is transparent.
    Bitmap cropped(int x, int y, int width, int height) const;
    /// Blends the source over this picture, smoothly transformed. For vector shapes see Drawing.
    void draw(const Bitmap& source, const Matrix& matrix = {}, double alpha = 1);
    /// Averages over a box of this many pixels, `quality` times over: two or three passes look round.
    void blur(double amountX, double amountY, int quality = 1);

    /// The words that the picture shows, if it was made from a text, in its pixels. Its texture remembers them.
    const std::vector<Caption>& captions() const { return _captions; }
    void addCaption(Caption caption) { _captions.push_back(std::move(caption)); }

    bool operator==(const Bitmap&) const = default;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    std::size_t indexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
    std::vector<Caption> _captions;
};

} // namespace platform
