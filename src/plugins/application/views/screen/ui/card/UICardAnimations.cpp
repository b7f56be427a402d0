// What a card plays on the board.
#include "plugins/application/views/screen/ui/card/UICard.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/system/ScaleFactor.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/display/RenderTexture.h"
#include "utils/Toolkit.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr double OPPONENT_PAUSE = 0.6;
constexpr double DEGRADE_POP_DELAY = 0.5;
constexpr double DEGRADE_SECONDS = 1.5;
constexpr double LIFTED_SCALE = 1.2;
/// On the design canvas.
constexpr double LIFT = 80;

struct Swing {
    double degrees;
    double seconds;
};

constexpr Swing SHAKE[] = {{-10, 0.05}, {10, 0.1}, {-10, 0.1}, {0, 0.05}};

Ref<Texture> drawBubble(const Rect& face) {
    constexpr Color GREEN = 0x00FF00;
    const auto bubble = make<Sprite>();
    const auto disc = bubble->addChild(
        GraphicsUtils::createGradientCircle(static_cast<int>(0.2 * face.width), GREEN, GREEN, 0.95, 0));
    centerIn(addText(bubble, "-1",
                     {.font = "Feast",
                      .size = 30,
                      .align = HAlign::Center,
                      .maxWidth = 0.9 * face.width,
                      .maxHeight = 0.9 * face.height}),
             disc->bounds());
    return UtilsDisplayGpu::copyAsTexture(bubble);
}

} // namespace

void UICard::popValues() {
    // Grows to 1.2 and back, 0.2 seconds each way. The new numbers are drawn at the turn, so the
    // old ones are still seen while growing.
    tween(_values, 0.2).to(prop::scale, 1.2).repeat(2, true).onRepeat(callback(&UICard::drawValues));
}

void UICard::prepareCurrentUpgradeAndRevert(bool degrade, Ref<Card> card, Callback<Ref<UICard>> onSwap, bool wait) {
    _prepared = {degrade, std::move(card), std::move(onSwap), wait};
}

void UICard::runCurrentUpgradeAndRevert() {
    // Emptying `_prepared` means that one preparation plays once; a second run finds no card and
    // returns.
    const BoardUpdate update = std::exchange(_prepared, {});
    if (!update.card)
        return;
    if (update.card->holder != _currentPlayer || update.wait)
        gpuDelayCall(callback(&UICard::playBoardUpdate, update), OPPONENT_PAUSE);
    else
        playBoardUpdate(update);
}

void UICard::playBoardUpdate(const BoardUpdate& update) {
    if (update.degrade) {
        shake();
        // The shake lasts 0.3 seconds, so the numbers pop after it, from 0.5 to 0.9, and the
        // holder changes at 1.5. With the opponent's pause before it, that is 2.1.
        gpuDelayCall(callback(&UICard::updateCurrentUpgrade, update.card, false, true), DEGRADE_POP_DELAY);
    }
    gpuDelayCall(callback(&UICard::finishBoardUpdate, update), update.degrade ? DEGRADE_SECONDS : 0);
}

void UICard::finishBoardUpdate(const BoardUpdate& update) {
    // `revert` comes first, so `onSwap` finds the new holder already set.
    revert(update.card->holder);
    update.onSwap(refOf(this));
}

void UICard::shake() {
    AudioEngine::playSound("punch");
    double start = 0;
    for (const auto& [degrees, seconds] : SHAKE) {
        // The delays add up: the swings start at 0, 0.05, 0.15 and 0.25, and the last brings the
        // card upright.
        tween(this, seconds).to(prop::rotation, radians(degrees)).delay(start);
        start += seconds;
    }
}

void UICard::revert(int newHolder) {
    const bool captured = std::exchange(holder, newHolder) != newHolder;
    // `holderColor` reads `holder`, which the line above has just changed. After a capture the
    // colour only appears when `flip` redraws the face.
    _color = holderColor();
    if (captured)
        return flip();
    drawFace();
    drawValues();
    dispatchEvent(UPDATED);
}

void UICard::flip() {
    // The card must be at rest here: its present scale and height are what it lands on. It narrows
    // to nothing by 0.3 seconds, changes face and rat at 0.35 while still thin, is wide again at
    // 0.5, then drops until 1. `REVERT` goes out at 0.7, during the fall.
    const double size = scaleY();
    const double lifted = LIFTED_SCALE * size;
    tween(this, 0.4).to(prop::y, y() - ScaleFactor::resize(LIFT)).to(prop::scaleY, lifted).ease(Ease::Out);
    tween(this, 0.3).to(prop::scaleX, 0);
    gpuDelayCall([] { AudioEngine::playSound("returnCard"); }, 0.15);
    tween(this, 0.2).to(prop::scaleX, lifted).delay(0.3).ease(Ease::Out);
    gpuDelayCall(callback(&UICard::drawFace), 0.35);
    gpuDelayCall(callback(&UICard::turnRat), 0.35);
    tween(this, 0.5).to(prop::scale, size).to(prop::y, y()).delay(0.5).ease(Ease::OutBounce);
    gpuDelayCall(callback([](UICard& self) { self.dispatchEvent(REVERT); }), 0.7);
}

void UICard::simulDegrade() {
    if (destroyed() || !_card)
        return;
    stopAnimDegrad();
    _bubble = addChild(make<Image>(drawBubble(_face)));
    _bubble->setName("degradeBubble");
    _bubble->setTouchable(false);
    _bubble->setX((_face.width - _bubble->width()) / 2);
    slideBubble();
}

void UICard::stopAnimDegrad() {
    destroyAndReset(_bubble);
}

void UICard::slideBubble() {
    constexpr double HALF_WAY = 0.4;
    constexpr double REST = 0.2;
    // On a face 200 high, a bubble 80 high fades in down to y 50, then fades out down to 100. With
    // the rest, each round takes 1 second.
    _bubble->setY(0.08 * _face.width);
    _bubble->setAlpha(0);
    tween(_bubble, HALF_WAY).to(prop::y, _face.height / 4).to(prop::alpha, 1);
    tween(_bubble, HALF_WAY).to(prop::y, 0.9 * _face.height - _bubble->height()).to(prop::alpha, 0).delay(HALF_WAY);
    // A tween, so that it ends with the bubble.
    tween(_bubble, 2 * HALF_WAY + REST).onComplete(callback(&UICard::slideBubble));
}

} // namespace game
