/*
 * Draws a labelled plate that shrinks under a finger, calls its callback on release and moves up
 * and down until stopped. `startAnim` begins the movement and `bob` keeps it going by chaining
 * tweens; `remove` ends both the movement and the touches.
 */
#include "plugins/application/views/screen/ui/map/BtnAttack.h"

#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double LABEL_SIZE = 40;
constexpr double LABEL_DROP = 8;
constexpr double BOB_DISTANCE = 16;
constexpr double BOB_SECONDS = 1;
constexpr double PRESSED_SCALE = 0.8;

} // namespace

BtnAttack::BtnAttack(Ref<Container> dpo, Callback<> onClick)
    : BasicStUI(std::move(dpo)), _onClick(std::move(onClick)) {}

void BtnAttack::_buildUI() {
    const auto background = uiContainer()->addChild(makeMirroredHalves("boutonMap"));
    const auto box = background->localBounds();
    const TextStyle style{.size = static_cast<int>(ScaleFactor::resize(LABEL_SIZE) / DisplayScale::scale),
                          .maxWidth = box.width * 0.8,
                          .maxHeight = box.height * 0.8};
    const auto label = addText(uiContainer(), GetTrad::getString("BOSS_MOBILE_ATTACKBUTTON", "story"), style);
    centerIn(label, box);
    label->setY(label->y() + ScaleFactor::resize(LABEL_DROP));
    uiContainer()->addEventListener(TouchEvent::TOUCH, callback(&BtnAttack::onTouch));
}

void BtnAttack::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        setScale(PRESSED_SCALE);
    } else if (touch.phase == TouchPhase::Ended) {
        setScale(1);
        if (_onClick)
            _onClick();
    }
}

void BtnAttack::startAnim() {
    bob(ScaleFactor::resize(BOB_DISTANCE));
}

// Each leg starts the next with the sign reversed: with a distance of 16, y goes from 100 to 116,
// then back to 100. Without `ui` the chain ends.
void BtnAttack::bob(double distance) {
    if (!ui)
        return;
    tween(ui, BOB_SECONDS).to(prop::y, y() + distance).ease(Ease::Out).onComplete(callback(&BtnAttack::bob, -distance));
}

void BtnAttack::remove() {
    if (!ui)
        return;
    // Dropping the running tween also drops its completion, which is what would start the next
    // leg.
    displayClock().removeTweens(ui);
    ui->removeEventListeners();
    ui->setTouchable(false);
}

} // namespace game
