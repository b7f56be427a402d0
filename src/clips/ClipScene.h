// A named stretch of a clip's frames, and the labels placed on them.
#pragma once

#include <string>
#include <vector>

namespace clips {

struct ClipLabel {
    std::string name;
    /// Within its scene, from 1.
    int frame = 1;
};

struct ClipScene {
    std::string name;
    /// In frame order.
    std::vector<ClipLabel> labels;
    int numFrames = 0;
};

} // namespace clips
