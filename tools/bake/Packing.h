// Finds places for rectangles on one sheet, as small as it can.
#pragma once

#include "tools/bake/Picture.h"

namespace bake {

struct Packing {
    struct Spot {
        int x = 0;
        int y = 0;
    };

    Size sheet;
    std::vector<Spot> spots; // in the order of the rectangles
};

// Each rectangle has a free margin of its own all round. Nothing when they cannot fit on the largest texture.
std::optional<Packing> packRectangles(const std::vector<Size>& sizes, int margin);

} // namespace bake
