/*
 * Packs the boxes, margins included, into sheets of several widths around the square root of their
 * total area, and keeps the result with the smallest area. The height is not chosen but follows
 * from what the packer fills.
 */
#include "tools/bake/Packing.h"

#include <algorithm>
#include <cmath>

// Left to itself the packer sorts with qsort, whose order among equals differs between C libraries.
#define STBRP_SORT(first, count, size, compare)                                                                        \
    std::stable_sort(first, first + count, [](const auto& a, const auto& b) { return compare(&a, &b) < 0; })
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {

namespace {

constexpr int SIDE_STEP = 4;

// Gives the next multiple of SIDE_STEP, and at least one step: 13 becomes 16, and 0 becomes 4.
int roundUp(double length) {
    return std::max(SIDE_STEP, static_cast<int>(std::ceil(length / SIDE_STEP)) * SIDE_STEP);
}

std::optional<Packing> packInWidth(std::vector<stbrp_rect> boxes, int width, int margin) {
    stbrp_context context;
    // With at least as many nodes as the sheet is wide, the packer works to the exact pixel
    // instead of rounding widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, Bitmap::MAX_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())))
        return std::nullopt;
    Packing packing{{SIDE_STEP, SIDE_STEP}, {}};
    for (const stbrp_rect& box : boxes) {
        // The packer hands the boxes back in the order they came, so spots match the caller's
        // sizes by index. The margin is added to get from the box to the rectangle inside it.
        packing.spots.push_back({box.x + margin, box.y + margin});
        packing.sheet = {std::max(packing.sheet.width, roundUp(box.x + box.w)),
                         std::max(packing.sheet.height, roundUp(box.y + box.h))};
    }
    return packing;
}

int areaOf(const Packing& packing) {
    return packing.sheet.width * packing.sheet.height;
}

} // namespace

std::optional<Packing> packRectangles(const std::vector<Size>& sizes, int margin) {
    std::vector<stbrp_rect> boxes(sizes.size());
    double area = 0;
    double widest = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        boxes[i].w = sizes[i].width + 2 * margin;
        boxes[i].h = sizes[i].height + 2 * margin;
        // The factor 1.0 makes the product a double, so large boxes cannot overflow an int.
        area += 1.0 * boxes[i].w * boxes[i].h;
        widest = std::max<double>(widest, boxes[i].w);
    }
    std::optional<Packing> best;
    for (const double stretch : {1.0, 1.05, 1.1, 1.2, 1.3, 1.4}) {
        // For an area of 10000 the widths tried are 100, 108, 112 and so on, but never less than
        // the widest box. A box wider than MAX_SIDE fits none of them, and the result stays empty.
        const int width = std::min(Bitmap::MAX_SIDE, roundUp(std::max(widest, std::sqrt(area) * stretch)));
        const auto packing = packInWidth(boxes, width, margin);
        // On equal areas the earlier, narrower sheet wins.
        if (packing && (!best || areaOf(*packing) < areaOf(*best)))
            best = packing;
    }
    return best;
}

} // namespace bake
