/*
 * Flips a stored state on each touch, swaps the knob's picture at once and slides the knob to the
 * matching end.
 */
#include "utils/buttons/SwitchButton.h"

#include "core/DisplayScale.h"
#include "platform/display/Image.h"
#include "platform/time/Clocks.h"

namespace utils {
namespace {

constexpr double KNOB_INSET = 2;
constexpr double SLIDE_SECONDS = 0.2;

} // namespace

SwitchButton::SwitchButton(Ref<Node> dpo, Callback<> onTouchFct, bool state)
    : BasicButton(std::move(dpo), std::move(onTouchFct)), _state(state) {}

void SwitchButton::setState(bool state) {
    _state = state;
    _switchImg->setTexture(GpuAssets::getTexture(state ? "switchBtnOn" : "switchBtnOff"));
}

void SwitchButton::_buildUI() {
    _switchImg = child<Image>("switchBtn");
    // Measured once, before the knob is moved, as `knobX` needs it.
    _trackWidth = ui->localBounds().width;
    setState(_state);
    _switchImg->setX(knobX());
}

void SwitchButton::_touchEnd() {
    setState(!_state);
    // A quick second touch would otherwise leave two tweens pulling the knob in opposite
    // directions.
    displayClock().removeTweens(_switchImg);
    tween(_switchImg, SLIDE_SECONDS).to(prop::x, knobX());
    // The callback already sees the new state, while the knob is still sliding.
    onTouch();
}

double SwitchButton::knobX() const {
    // With a coefficient of 1, a track of 60 and a knob of 20, on is at 38 and off at 2.
    const double inset = KNOB_INSET * DisplayScale::coef;
    return _state ? _trackWidth - _switchImg->width() - inset : inset;
}

} // namespace utils
