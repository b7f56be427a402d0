/*
 * Checks that a packed bitmap decodes its PNG bytes when they are read, shares the pixels among
 * its copies and lets them go with the last reader. Damaged input must yield null pixels instead.
 */
#include "fw/tools/loaders/PackedBitmap.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

/// Opaque, half-transparent and empty pixels, which premultiplication treats each its own way.
Bitmap picture() {
    Bitmap bitmap(5, 4, 0x3366CC);
    bitmap.setPixel(1, 1, premultiplied(0xFF8800, 0.5));
    bitmap.setPixel(4, 3, 0);
    return bitmap;
}

TEST(PackedBitmap, DecodesWhenReadAndTheSameAgainOnceLetGo) {
    const Bytes file = picture().encodePng();
    const PackedBitmap packed(file);
    // Copied before anything is decoded, so the equal pointers below prove that copies share later
    // decoding too.
    const PackedBitmap copy = packed;
    ASSERT_TRUE(packed);
    EXPECT_FALSE(packed.isDecoded());

    Ref<const Bitmap> first = packed;
    ASSERT_TRUE(first);
    EXPECT_TRUE(*first == *Bitmap::decode(file));
    EXPECT_EQ(copy.pixels(), first) << "readers share the pixels while one holds them";
    EXPECT_EQ(packed->width(), 5);

    // A copy by value, since another reference would keep the pixels alive and isDecoded() true.
    const Bitmap seen = *first;
    first.reset();
    EXPECT_FALSE(packed.isDecoded());
    EXPECT_FALSE(copy.isDecoded());
    const Ref<const Bitmap> again = copy.pixels();
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == seen);
}

TEST(PackedBitmap, IsEmptyForWhatIsNoPictureAndNullForWhatIsDamagedPastItsHeader) {
    const Bytes file = picture().encodePng();
    // The last input is a real PNG without its first signature byte.
    for (const Bytes& bytes : {Bytes{}, toBytes("torn"), Bytes(file.begin() + 1, file.end())}) {
        const PackedBitmap packed(bytes);
        EXPECT_FALSE(packed);
        EXPECT_FALSE(packed.pixels());
    }
    // Half the file still has its header, so the object counts as filled although its pixels
    // cannot be read.
    const PackedBitmap cut(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2)));
    EXPECT_TRUE(cut);
    EXPECT_FALSE(cut.pixels());
    EXPECT_FALSE(PackedBitmap().pixels());
}

} // namespace
} // namespace fw
