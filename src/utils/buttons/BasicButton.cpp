/*
 * Gives a node the behaviour of a button through two touch listeners. The beginning of a touch
 * shrinks it, and the end restores its size and runs onTouch. Disabling works on the node itself,
 * by making it untouchable.
 */
#include "utils/buttons/BasicButton.h"

#include "fw/tools/audio/AudioEngine.h"
#include "platform/display/Touch.h"

namespace utils {
namespace {

constexpr double PRESSED_SCALE = 0.9;

} // namespace

BasicButton::BasicButton(Ref<Node> dpo, Callback<> onTouchFct, bool autoInit)
    : BasicStUI(std::move(dpo), autoInit), onTouch(std::move(onTouchFct)) {}

void BasicButton::setEnabled(bool enabled) {
    if (ui)
        ui->setTouchable(enabled);
}

void BasicButton::_buildBehavior() {
    ui->setUseHandCursor(true);
    ui->addEventListener(TouchEvent::BEGAN, callback(&BasicButton::_touchBegan));
    ui->addEventListener(TouchEvent::ENDED, callback(&BasicButton::_touchEnd));
}

void BasicButton::_touchBegan() {
    // Reckoned from defaultScale, not from the current scale, so a second touch before the first
    // ends doesn't shrink it further to 0.81.
    setScale(defaultScale * PRESSED_SCALE);
}

void BasicButton::_touchEnd() {
    setScale(defaultScale);
    // Comes last, so nothing here uses the button after its action has run.
    onTouch();
}

void playClickSound() {
    AudioEngine::playSound("clicLiquid");
}

} // namespace utils
