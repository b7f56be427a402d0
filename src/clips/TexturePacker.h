// Packs pictures into square atlases whose side is a power of two. All but the last have the largest side.
#pragma once

#include "clips/BitmapInfo.h"

namespace clips {

struct TexturePacker {
    static constexpr int MAX_SIDE = 2048;
    static constexpr int MAX_TEXELS = MAX_SIDE * MAX_SIDE;

    /// Notes in each picture where it went, and gives the atlases. With `sortBitmaps` the list itself is first sorted
    /// by area, largest first. Throws `ClipError` for an empty list, and for a picture larger than an atlas.
    static std::vector<Bitmap> pack(BitmapInfoList& bitmapInfoList, bool sortBitmaps = true);
};

} // namespace clips
