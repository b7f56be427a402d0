// The everyday way to a clip: by the name under which its XML and its atlas are in `GpuAssets`.
#pragma once

#include "clips/ClipError.h"
#include "clips/ConvertedClip.h"

namespace clips {

struct GetConvertedClip {
    /// With `autoScale`, a clip drawn for the definition `baseType` is scaled to the device's. The clip shows its first
    /// frame and plays once it is on a clock. Throws `ClipError` when the XML or the atlas is missing or faulty.
    static Ref<ConvertedClip> withName(const std::string& name, bool autoScale = false,
                                       std::string_view baseType = "HD", double scaleChild = 1);
};

} // namespace clips
