/*
 * Paints the wall in two passes: a radial gradient at once, then five decorations when the
 * "background" atlas is uploaded. The gradient is added before the upload starts, so it lies
 * beneath the decorations however soon the callback comes.
 */
#include "plugins/application/views/screen/BackgroundScreen.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr Color DEEP_PLUM = 0x28101E;
constexpr Color PLUM = 0x422032;

Ref<Image> decoration(int number, double scale, double degrees = 0) {
    const Ref<Image> item = makeImage("BackgroundItem" + std::to_string(number));
    item->setScale(scale);
    item->setRotation(radians(degrees));
    return item;
}

} // namespace

void BackgroundScreen::setMainBackground() {
    setTouchable(false);
    // Nothing lies beneath, and copying is much cheaper than blending.
    setBlendMode(BlendMode::None);
    drawGradient();
    GpuAssets::uploadAtlas("background", DisplayScale::contentScaleFactor,
                           callback(&BackgroundScreen::drawDecorations));
}

void BackgroundScreen::drawGradient() {
    // Drawn at half the stage's width and height, so with a quarter of the pixels, then stretched
    // to full size. On a stage 1000 wide the bitmap is 500 wide and the circle's radius 250, so
    // the circle spans the whole width.
    Bitmap half(static_cast<int>(stageWidth() / 2), static_cast<int>(stageHeight() / 2), DEEP_PLUM);
    Drawing()
        .circle(half.rect().center(), stageWidth() / 4,
                Fill::radial(half.rect(), {{130.0 / 255, PLUM}, {1, DEEP_PLUM}}))
        .drawInto(half);
    addChild(Image::fromBitmap(std::move(half)))->setSize(stageWidth(), stageHeight());
}

void BackgroundScreen::drawDecorations() {
    const double scale = DisplayScale::scale;
    const auto batch = addChild(make<QuadBatch>());
    const auto place = [&](const Ref<Image>& item, double x, double y) {
        // Positioned before it joins the batch, so the batch receives it already in place.
        item->setPosition(x, y);
        batch->add(item);
    };
    const auto centredY = [](const Ref<Image>& item) { return wholeHalf(stageHeight() - item->height()); };

    const auto first = decoration(1, 2, 100);
    place(first, 20 * scale + first->width(), 0);
    const auto second = decoration(2, 2);
    place(second, 0, stageHeight() - second->height());
    const auto third = decoration(3, 2, 90);
    place(third, stageWidth() - 50 * scale, centredY(third));
    const auto fourth = decoration(4, 2, -90);
    // Turned by -90 degrees, the picture reaches up from its position; one height down brings its
    // top edge to the stage's top.
    place(fourth, stageWidth() / 3, fourth->height());
    const auto fifth = decoration(5, 1);
    place(fifth, stageWidth() - fifth->width() - 5 * scale, centredY(fifth));
}

} // namespace game
