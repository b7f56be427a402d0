// One distinct picture of a movie, who shows it, and where packing has put it.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Object.h"

namespace platform {
class Image;
}

namespace clips {

struct BitmapInfo {
    Bitmap bitmapData;
    std::uint32_t crc = 0;
    /// That of the object it was first made from; it becomes the region's.
    std::string name;

    /// The converter's driver fills these two: the live images, and the `object` elements, that show the picture.
    std::vector<Ref<Image>> imageList;
    std::vector<Xml> xmlList;

    int atlasX = 0;
    int atlasY = 0;
    int atlasIndex = 0;

    int area() const { return bitmapData.width() * bitmapData.height(); }
};

using BitmapInfoList = std::vector<std::shared_ptr<BitmapInfo>>;

} // namespace clips
