/*
 * Checks pixels exactly, through two file formats, blurring and vector drawing. Small builders
 * supply the pictures: drawn art, noise and repeated rows, which put different demands on the
 * compression. Colours are compared in premultiplied form, as the bitmaps store them.
 */
#include "platform/display/Bitmap.h"
#include "platform/data/Bytes.h"
#include "platform/display/Atf.h"
#include "platform/display/Drawing.h"
#include "platform/time/Random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// Flat areas, an outline and a soft gradient, as the game's art has.
Bitmap cartoon() {
    const Fill glow = Fill::radial({0, 0, 300, 300}, {{0, RED, 1}, {1, BLUE, 0.2}});
    return Drawing().circle({150, 150}, 140, glow, {6, BLACK}).rect({20, 20, 100, 60}, Fill::solid(WHITE)).toBitmap();
}

// The fixed seed gives the same picture in each run, so a failure can be repeated.
Bitmap noise(int width, int height) {
    Random random(1);
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.pixels())
        pixel = static_cast<Pixel>(random.next());
    return bitmap;
}

// Every row is the same noise, so nothing repeats within a row but everything repeats one row
// further on.
Bitmap stripes(int width, int height) {
    Bitmap bitmap(width, height);
    const Bitmap row = noise(width, 1);
    for (int y = 0; y < height; ++y)
        bitmap.copyPixels(row, 0, y);
    return bitmap;
}

TEST(Atf, KeepsEveryPixel) {
    // The large ones outrun the longest step of each kind.
    for (const Bitmap& bitmap : {cartoon(), noise(300, 300), stripes(7, 8000), stripes(300, 300), noise(1, 1),
                                 Bitmap(300, 300, RED, 0.5), Bitmap(63, 1), Bitmap(65, 1)})
        EXPECT_TRUE(decodeAtf(encodeAtf(bitmap)) == bitmap) << bitmap.width() << " x " << bitmap.height();
    EXPECT_LT(encodeAtf(cartoon()).size(), cartoon().pixels().size_bytes() / 2);
}

TEST(Atf, RefusesCutAndDamagedFiles) {
    // The crop is small because the whole file is decoded again for each of its bytes, once cut
    // before that byte and once with a single bit of it flipped.
    const std::vector<std::uint8_t> sound = encodeAtf(cartoon().cropped(10, 10, 24, 24));
    for (std::size_t index = 0; index < sound.size(); ++index) {
        EXPECT_FALSE(decodeAtf(std::span(sound).first(index))) << "cut at " << index;
        std::vector<std::uint8_t> damaged = sound;
        damaged[index] ^= 0x10;
        EXPECT_FALSE(decodeAtf(damaged)) << "changed at " << index;
    }
}

TEST(Bitmap, ReadsThePngItWritesWithinASizeBound) {
    Bitmap bitmap(40, 3, RED);
    bitmap.setPixel(1, 2, premultiplied(BLUE, 0.5));
    bitmap.setPixel(2, 2, 0);
    const std::vector<std::uint8_t> png = bitmap.encodePng();

    EXPECT_TRUE(Bitmap::decode(png) == bitmap);
    // The bound of 39 is one less than the width of 40, so the picture is refused.
    EXPECT_FALSE(Bitmap::decode(png, 39));
    EXPECT_FALSE(Bitmap::decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Bitmap::decode({}));

    // The header alone tells the size, and what decode would refuse for it.
    EXPECT_EQ(Bitmap::inspect(std::span(png).first(png.size() / 2)), (PixelSize{40, 3}));
    EXPECT_FALSE(Bitmap::inspect(png, 39));
    EXPECT_FALSE(Bitmap::inspect(asBytes("torn")));
}

TEST(Bitmap, BlursEvenlyAndOnlyAsFarAsAsked) {
    Bitmap bitmap(21, 11);
    bitmap.copyPixels(Bitmap(1, 1, WHITE), 10, 5);
    // The amounts 4 and 2 spread the pixel over 5 by 3 pixels, x 8 to 12 and y 4 to 6. Each gets
    // 255 / 15 = 17, or 0x11, in every channel; the points just outside stay 0.
    bitmap.blur(4, 2);

    for (const auto& [x, y] : {std::pair{8, 4}, {12, 6}, {10, 5}})
        EXPECT_EQ(bitmap.pixel(x, y), 0x11111111U) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{7, 5}, {13, 5}, {10, 3}, {10, 7}})
        EXPECT_EQ(bitmap.pixel(x, y), 0U) << x << ", " << y;
}

TEST(Drawing, RoundsCornersByTheirDiameterAndCountsOutlinesInItsBounds) {
    const Bitmap plate = Drawing().roundRect({0, 0, 60, 60}, 20, Fill::solid(RED)).toBitmap();
    EXPECT_EQ(plate.pixel(1, 1), 0U);
    // A diameter of 20 gives a radius of 10, which leaves this pixel inside the corner. With a
    // radius of 20 it would be cut off.
    EXPECT_EQ(plate.pixel(4, 4), premultiplied(RED, 1));

    const Drawing outlined = Drawing().rect({10, 10, 20, 20}, {}, {4, BLUE});
    // Half of the 4 wide outline lies outside the shape: 10 - 2 = 8 and 20 + 4 = 24. The shift of
    // 5 then moves x to 13.
    EXPECT_EQ(Drawing().add(outlined, {5, 0}).bounds(), (Rect{13, 8, 24, 24}));
    EXPECT_EQ(outlined.toBitmap().pixel(8, 20), premultiplied(BLUE, 1));
    EXPECT_EQ(outlined.toBitmap().pixel(20, 20), 0U);
}

TEST(Drawing, HoldsAGradientsEndColoursBeyondItsEnds) {
    // The gradient runs only from y 10 to 20, so rows 0 and 39 lie beyond its ends.
    const Fill fade = Fill::linear({0, 10}, {0, 20}, {{0, RED, 1}, {1, BLUE, 0.5}});
    const Bitmap bitmap = Drawing().rect({0, 0, 2, 40}, fade).toBitmap();
    EXPECT_EQ(bitmap.pixel(0, 0), premultiplied(RED, 1));
    EXPECT_EQ(bitmap.pixel(0, 39), premultiplied(BLUE, 0.5));
}

} // namespace
} // namespace platform
