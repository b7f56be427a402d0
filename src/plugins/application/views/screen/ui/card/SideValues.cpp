/*
 * Draws the four numbers of a card into one batch, replacing what the batch held.
 */
#include "plugins/application/views/screen/ui/card/SideValues.h"

#include "fw/tools/system/ScaleFactor.h"
#include "platform/display/QuadBatch.h"
#include "platform/text/BitmapFont.h"
#include "utils/text/FontsManager.h"

namespace game {

void drawSideValues(QuadBatch& batch, const SideNumbers& values, const Rect& face, const SideValuesLayout& layout,
                    std::string_view color) {
    constexpr Color DARK_GREY = 0x333333;
    const double box = ScaleFactor::resize(layout.box);
    const double margin = ScaleFactor::resize(layout.margin);
    const Point middle = face.center() - Point{box / 2, box / 2};
    // Top, right, bottom, left, the order in which `values` is read. If `resize` gives a box of 44
    // and a margin of 8, a face of 120 by 160 at the origin puts them at (38, 8), (68, 58), (38,
    // 100) and (8, 58); the bottom one keeps twice the margin.
    const std::array<Point, SIDES> corners{{{middle.x, face.y + margin},
                                            {face.right() - box - margin, middle.y},
                                            {middle.x, face.bottom() - box - 2 * margin},
                                            {face.x + margin, middle.y}}};

    const Ref<BitmapFont> font = FontsManager::getInstance().getBitmapFont("FeastBmp");
    // Without this a redraw would add its numbers to the old ones.
    batch.reset();
    for (int side = 0; side < SIDES; ++side)
        font->fillQuadBatch(batch,
                            {.width = box,
                             .height = box,
                             .text = std::to_string(values[side]),
                             .size = ScaleFactor::resize(layout.fontSize),
                             .color = color == CardColor::WHITE ? DARK_GREY : WHITE},
                            corners[side].x, corners[side].y);
}

} // namespace game
