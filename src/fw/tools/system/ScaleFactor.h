#pragma once

#include "fw/Prelude.h"

namespace platform {
class Stage;
}

namespace fw {

/// Turns lengths on the 1920 by 1280 design canvas into lengths on the stage, by default the current one.
class ScaleFactor {
public:
    /// "SD", "HD" or "XHD".
    static std::string findTextureType(const Stage* stage = nullptr);
    /// How many times smaller than the design canvas the textures are: 4, 2 or 1.
    static int findTextureFactor(const Stage* stage = nullptr);
    /// The textures' reference size over the stage's. The first answer holds for the whole run.
    static double findScaleFactor(const Stage* stage = nullptr);

    static double resize(double size, const Stage* stage = nullptr);
};

} // namespace fw
