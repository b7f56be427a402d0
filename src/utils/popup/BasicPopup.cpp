/*
 * Builds the popup's background, close button and message, and announces its closing. Both draw
 * methods size a picture through backgroundImage, put it in a QuadBatch and hand that to
 * replaceBackground, which swaps out the old one. _background holds the current batch, which
 * getBackgroundHeight and render use.
 */
#include "utils/popup/BasicPopup.h"

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "utils/text/Labels.h"

namespace utils {
namespace {

constexpr double BIG_SHARE_OF_WIDTH = 0.9;
constexpr double MAX_SHARE_OF_HEIGHT = 0.8;
constexpr int MESSAGE_SIZE = 14;
constexpr Color MESSAGE_COLOR = 0x28101E;
constexpr double MESSAGE_SHARE_OF_WIDTH = 0.7;

/// The picture at `scale` times its size, or else at the given width, but never too high for the stage.
Ref<Image> backgroundImage(std::string_view textureName, double scale, std::optional<double> width) {
    const Ref<Texture> texture = GpuAssets::findTexture(textureName);
    if (!texture)
        return nullptr;
    const auto image = make<Image>(texture);
    // A given width overrides scale. The height limit comes second, so a tall picture may end up
    // narrower than asked: on a stage 800 high, nothing exceeds 640.
    scaleToWidth(image, width.value_or(image->width() * scale));
    shrinkToFit(image, image->width(), stageHeight() * MAX_SHARE_OF_HEIGHT);
    return image;
}

// With a stage 1000 wide, a big popup is 900 wide: 900 for one piece, 450 for each of two mirrored
// halves. No value means that the scale decides.
std::optional<double> bigWidth(bool bigPopup, int pieces) {
    return bigPopup ? std::optional(stageWidth() * BIG_SHARE_OF_WIDTH / pieces) : std::nullopt;
}

} // namespace

BasicPopup::BasicPopup(Ref<Container> popupOwner, Ref<Container> dpo)
    : Popup("basicPopup", std::move(popupOwner), std::move(dpo)) {}

void BasicPopup::close() {
    if (isClosed())
        return;
    // Holds a reference through the calls below, since a listener may drop the last other one
    // while this method is still running.
    const auto alive = refOf(this);
    Popup::close();
    callEvent(CLOSE_FOR_MANAGER);
    callEvent(CLOSE);
}

void BasicPopup::drawBackgroundMirror(std::string_view textureName, double scale, bool autoRender, bool bigPopup) {
    const auto batch = make<QuadBatch>();
    if (const Ref<Image> half = backgroundImage(textureName, scale, bigWidth(bigPopup, 2))) {
        batch->add(half);
        half->setScaleX(-half->scaleX());
        batch->add(half);
    }
    // The flipped half extends to the left of the origin. With halves 450 wide the batch spans
    // -450 to 450, and moving it by 450 puts its left edge at 0.
    batch->setX(batch->width() / 2);
    replaceBackground(batch, autoRender);
}

void BasicPopup::drawBackground(std::string_view textureName, double scale, bool autoRender, bool bigPopup) {
    const auto batch = make<QuadBatch>();
    if (const Ref<Image> whole = backgroundImage(textureName, scale, bigWidth(bigPopup, 1)))
        batch->add(whole);
    replaceBackground(batch, autoRender);
}

double BasicPopup::getBackgroundHeight() const {
    return _background ? _background->height() : 0;
}

void BasicPopup::_buildUI() {
    Popup::_buildUI();
    drawBackgroundMirror("popupBackground", 2, true);
    drawClose("popupBtnClose");
}

void BasicPopup::render() {
    // Index 0 puts the background behind everything else in the container, even when it is
    // replaced later.
    uiContainer()->addChildAt(_background, 0);
}

void BasicPopup::drawMessage(const std::string& message) {
    const Rect area{0, 0, width(), height()};
    // A long message wraps rather than shrinks: the popup has room for a few lines.
    const TextStyle style{.font = "Arial",
                          .size = MESSAGE_SIZE,
                          .color = MESSAGE_COLOR,
                          .align = HAlign::Center,
                          .multiLine = true,
                          .maxWidth = area.width * MESSAGE_SHARE_OF_WIDTH};
    centerIn(addText(uiContainer(), message, style), area);
}

void BasicPopup::replaceBackground(Ref<QuadBatch> background, bool autoRender) {
    destroyAndReset(_background);
    _background = std::move(background);
    _background->setTouchable(false);
    // The new background may differ in width, so an existing title is centred again.
    if (_titleImage)
        centerHorizontally(_titleImage, _background->bounds().center().x);
    // With autoRender false the new background is not yet in the container; render has to be
    // called for that.
    if (autoRender)
        render();
}

// Replaces the base version instead of extending it, since calling that too would first draw the
// standard background and close button. The scale of 1 has no effect here, because bigPopup sets
// the width.
void BigPopup::_buildUI() {
    drawBackgroundMirror("Popup", 1, true, true);
    drawClose("PopupClose");
}

} // namespace utils
