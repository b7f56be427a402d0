// The least that any program on this machine pays for a window: one that clears and draws one quad over all of it.
// The game's figures are given over these, so that they mean the same on a fast machine and a slow one.
#pragma once

#include "platform/display/Geometry.h"

namespace bench {

struct Floor {
    /// From before the window opens to its first frame drawn, in seconds.
    double firstFrame = 0;
    /// The median of its frames, each painted whole, in seconds.
    double frame = 0;
    long peakResidentKb = 0;
};

/// Measured in a process of its own, so that nothing of the game is in its memory.
Floor measureFloor(platform::PixelSize size);

} // namespace bench
