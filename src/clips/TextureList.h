// The distinct pictures of one conversion. They are gathered while a movie is walked, then packed into atlases.
#pragma once

#include "clips/BitmapInfo.h"
#include "clips/ClipXml.h"

namespace platform {
class TextureAtlas;
}

namespace clips {

class TimelineObject;

class TextureList {
public:
    static constexpr int PADDING = PICTURE_BORDER;

    /// Draws the object. Pictures of one size whose top left 100 by 100 pixels agree count as one.
    BitmapInfo& getBitmapInfoFromDisplayObject(const TimelineObject& displayObject);

    /// Also gives each listed image its region. Mipmaps need no choice here: the renderer makes them for a texture
    /// once an image asks for trilinear smoothing.
    std::vector<Ref<TextureAtlas>> createTextureAtlases(bool sortBitmaps = true);

    /// Describes the atlases in the `atlases` element, gives each listed `object` element its `texture`, and returns
    /// the bitmaps. Saving them and writing each `imagePath` is left to the caller.
    std::vector<Bitmap> exportTextureAtlases(Xml atlasesXML, bool sortBitmaps = true);

    void dispose() { _bitmapInfoList.clear(); }

private:
    BitmapInfoList _bitmapInfoList;
};

} // namespace clips
