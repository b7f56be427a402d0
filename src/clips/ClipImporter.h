// Builds the tree of nodes that a clip's XML describes. A faulty document throws `ClipError`.
#pragma once

#include "clips/ConvertedClip.h"
#include "platform/display/Bitmap.h"

namespace clips {

struct ClipImporter {
    /// The atlases must be in `GpuAssets` already. `scaleChild` enlarges the images that have no matrix of their own.
    static Ref<ConvertedClip> importFromATF(const Xml& clipDataXML, double scaleChild = 1);

    /// One bitmap for each atlas of the document, in its order.
    static Ref<ConvertedClip> importFromBitmap(const Xml& clipDataXML, std::vector<Bitmap> bitmaps,
                                               double scaleChild = 1);
};

} // namespace clips
