/*
 * Draws the cells of the friend picker into two shared batches, one for backgrounds and one for
 * names. The background is a texture composed on first need and kept in `GpuAssets`, and the cell
 * size is measured from it, so asking for the size can be what draws it.
 */
#include "plugins/application/views/popup/invite/FriendItem.h"

#include "platform/display/Drawing.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "utils/Toolkit.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr const char* BACKGROUND = "FriendItemBackground";
constexpr const char* SQUARE = "FriendItemRect";

// In units of the 480 by 320 layout.
constexpr double BOX_X = 6;
/// Above the check box and the name, so that the two lines of a name stand inside their row.
constexpr double BOX_Y = 3;
constexpr double BOX_SIDE = 25;
constexpr double SEPARATOR_GAP = 2;
constexpr double SEPARATOR_WIDTH = 140;
constexpr double NAME_X = 40;

// On the design canvas.
constexpr Point NAME_BOX{432, 100};
constexpr double NAME_SIZE = 48;

constexpr double BOX_CORNER = 10;
constexpr Color BOX_COLOR = 0x422032;
constexpr Color SEPARATOR_COLOR = 0xA5825A;

Ref<Texture> drawBackground() {
    const Rect box = FriendItem::checkBox();
    const Drawing square = Drawing().roundRect({0, 0, box.width, box.height}, BOX_CORNER, Fill::solid(BOX_COLOR));
    // Registered under its own name first, because the cell below places the square by that name.
    GpuAssets::addTexture(SQUARE, Texture::fromBitmap(square.toBitmap()));

    const auto cell = make<Sprite>();
    // Unseen, it keeps the margin above the box in the picture.
    const auto margin = make<Quad>(box.right(), box.y);
    margin->setAlpha(0);
    cell->addChild(margin);
    addImage(cell, SQUARE, box.x, box.y);
    // With both scales at 1, the box ends at 3 + 25 = 28 and the separator lies at 30.
    addAt(cell, createSpacer(SEPARATOR_WIDTH * DisplayScale::scale, SEPARATOR_COLOR), 0,
          box.bottom() + SEPARATOR_GAP * DisplayScale::scaleHeight);
    return UtilsDisplayGpu::copyAsTexture(cell);
}

/// Drawn once for the run.
Ref<Texture> background() {
    if (!GpuAssets::existTexture(BACKGROUND))
        GpuAssets::addTexture(BACKGROUND, drawBackground());
    return GpuAssets::getTexture(BACKGROUND);
}

} // namespace

Point FriendItem::size() {
    return {background()->width(), background()->height()};
}

// The drawn square, the tick area handed to the list and the top of the name all come from this
// rectangle, so a change here moves them together.
Rect FriendItem::checkBox() {
    const double scale = DisplayScale::scale;
    return {BOX_X * scale, BOX_Y * scale, BOX_SIDE * scale, BOX_SIDE * scale};
}

FriendItem::FriendItem(const MyUserVo& user, double x, double y)
    : TickItem(x, y), fId(user.nid), _name(user.firstname + "\n" + user.lastname) {}

void FriendItem::draw(QuadBatch& backgrounds, QuadBatch& names) const {
    backgrounds.add(make<Image>(background()), Matrix::translation(posX, posY));
    // The name holds a line break between first and last name. If either is empty, trimming drops
    // the break left at the end, so the other name stands on the first line.
    const BitmapText text{.width = ScaleFactor::resize(NAME_BOX.x),
                          .height = ScaleFactor::resize(NAME_BOX.y),
                          .text = std::string(trimmed(_name)),
                          .size = ScaleFactor::resize(NAME_SIZE),
                          .color = BLACK,
                          .hAlign = HAlign::Left};
    names.add(makeBitmapText("ArialBmp", text),
              Matrix::translation(posX + NAME_X * DisplayScale::scale, posY + checkBox().y));
}

} // namespace game
