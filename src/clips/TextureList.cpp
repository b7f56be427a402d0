/*
 * Draws objects into bitmaps, keeps one for each distinct picture, and places them in atlases.
 * Whoever walks the movie adds images or `object` elements to the `BitmapInfo` it gets back. One
 * of the two atlas methods then packs the pictures and hands each listed user its region:
 * `createTextureAtlases` for live images, `exportTextureAtlases` for XML. Packing comes first in
 * both, as the regions are read from the atlas index and position of each picture.
 */
#include "clips/TextureList.h"

#include "clips/CRC.h"
#include "clips/TexturePacker.h"
#include "clips/TimelineMovie.h"
#include "platform/data/Strings.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>

namespace clips {

namespace {

constexpr int SAMPLE_SIDE = 100;

Bitmap drawPadded(const TimelineObject& object) {
    // Rounds up before adding the border on both sides, so a part of a pixel still has room: a
    // width of 10.2 becomes 11 + 2 = 13.
    const auto padded = [](double length) { return truncateToInt(std::ceil(length) + 2 * TextureList::PADDING); };
    Bitmap bitmap(padded(object.width()), padded(object.height()));
    // Moves the top left of the bounds to (1, 1), just inside the border.
    object.draw(bitmap, Point{TextureList::PADDING, TextureList::PADDING} - object.bounds().topLeft());
    return bitmap;
}

std::uint32_t checksumOf(const Bitmap& bitmap) {
    Bytes sample;
    // The limit caps the sample at 100 * 100 * 4 = 40000 bytes, however large the picture.
    for (int y = 0; y < std::min(bitmap.height(), SAMPLE_SIDE); ++y)
        for (int x = 0; x < std::min(bitmap.width(), SAMPLE_SIDE); ++x)
            for (const int shift : {24, 16, 8, 0})
                sample.push_back(static_cast<std::uint8_t>(bitmap.pixel(x, y) >> shift));
    return CRC::getCRC(sample);
}

// Covers the whole padded bitmap, border included: one 13 wide at `atlasX` 20 gives x 20 and width
// 13.
Rect regionOf(const BitmapInfo& picture) {
    return Matrix::translation(picture.atlasX, picture.atlasY).boundsOf(picture.bitmapData.rect());
}

} // namespace

BitmapInfo& TextureList::getBitmapInfoFromDisplayObject(const TimelineObject& displayObject) {
    Bitmap bitmap = drawPadded(displayObject);
    const std::uint32_t crc = checksumOf(bitmap);
    // The size is compared too, since the checksum sees no more than the sampled corner. A match
    // drops the new bitmap and keeps the first one's name. The reference returned outlasts growth
    // of the list, because each entry sits behind a shared pointer.
    for (const auto& known : _bitmapInfoList)
        if (known->crc == crc && known->bitmapData.rect() == bitmap.rect())
            return *known;
    return *_bitmapInfoList.emplace_back(
        std::make_shared<BitmapInfo>(BitmapInfo{std::move(bitmap), crc, displayObject.name()}));
}

std::vector<Ref<TextureAtlas>> TextureList::createTextureAtlases(bool sortBitmaps) {
    std::vector<Ref<TextureAtlas>> atlases;
    for (Bitmap& bitmap : TexturePacker::pack(_bitmapInfoList, sortBitmaps))
        atlases.push_back(make<TextureAtlas>(Texture::fromBitmap(std::move(bitmap))));
    for (const auto& picture : _bitmapInfoList) {
        TextureAtlas& atlas = *atlases[static_cast<std::size_t>(picture->atlasIndex)];
        atlas.addRegion(picture->name, regionOf(*picture));
        for (const Ref<Image>& image : picture->imageList) {
            // The image's earlier texture is destroyed here, so nothing else may still depend on
            // it.
            if (const Ref<Texture> old = image->texture())
                old->destroy();
            image->setTexture(atlas.getTexture(picture->name));
        }
    }
    return atlases;
}

std::vector<Bitmap> TextureList::exportTextureAtlases(Xml atlasesXML, bool sortBitmaps) {
    std::vector<Bitmap> bitmaps = TexturePacker::pack(_bitmapInfoList, sortBitmaps);
    std::vector<Xml> atlases;
    // One element for each bitmap, in the same order, so that `atlasIndex` picks the matching one
    // in both lists.
    while (atlases.size() < bitmaps.size())
        atlases.push_back(atlasesXML.appendChild("TextureAtlas"));
    for (const auto& picture : _bitmapInfoList) {
        const Rect area = regionOf(*picture);
        Xml region = atlases[static_cast<std::size_t>(picture->atlasIndex)].appendChild("SubTexture");
        region.setAttribute("name", picture->name).setAttribute("x", area.x).setAttribute("y", area.y);
        region.setAttribute("width", area.width).setAttribute("height", area.height);
        for (Xml& object : picture->xmlList)
            object.appendChild("texture")
                .setAttribute("atlas", picture->atlasIndex)
                .setAttribute("region", picture->name);
    }
    return bitmaps;
}

} // namespace clips
