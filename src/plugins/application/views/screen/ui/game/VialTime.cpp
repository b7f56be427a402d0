/*
 * Shows the time left as liquid in a glass, made of two caps and a middle that can shrink. `start`
 * hooks it to the `Ticker`, whose `tick` shortens the middle and draws the right cap in, and sets
 * off a wobble on the display clock; `stop` ends both and fills the vial again. The parts are made
 * in `setUp`, so both calls have to come after it.
 */
#include "plugins/application/views/screen/ui/game/VialTime.h"

#include "utils/Toolkit.h"

#include <numbers>

namespace game {
namespace {

constexpr Color GREEN_LIQUID = 0x10E215;
constexpr Color PINK_LIQUID = 0xEC008C;

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// At least one second, because `setUp` divides by it.
VialTime::VialTime(int seconds, std::string color) : _seconds(std::max(seconds, 1)), _color(std::move(color)) {}

void VialTime::setUp() {
    Sprite::setUp();
    setTouchable(false);
    addImage(this, "shadowVial");
    _liquid = addSprite(this, 5, 0);
    _liquid->setName("liquid");
    const auto glass = addImage(this, "vial");
    const double top = 0.2 * glass->height();
    _leftCap = addImage(_liquid, _color + "LeftLiquid", 0, top);
    // A glass 200 wide with caps of 10 leaves 160 - 20 = 140; caps too wide for the glass leave 0.
    _fullMiddle = std::max(0.0, 0.8 * glass->width() - 2 * _leftCap->width());
    _middle = addQuad(_liquid, {0, 0, _fullMiddle, _leftCap->height()}, _color == "green" ? GREEN_LIQUID : PINK_LIQUID);
    _middle->setPosition(_leftCap->width(), top);
    _rightCap = addImage(_liquid, _color + "RightLiquid", _leftCap->width() + _fullMiddle, top);
    // For that glass and 60 seconds, 160 / 60 gives about 2.67 a tick. Only the middle gives way,
    // so the caps stay in sight when it is empty.
    _step = liquidWidth() / _seconds;
    setChildIndex(glass, numChildren() - 1);
    setPivotX(glass->width() / 2);
}

double VialTime::liquidWidth() const {
    return _leftCap->width() + _middle->width() + _rightCap->width();
}

void VialTime::start() {
    Ticker& ticker = Ticker::getInstance();
    // Starting twice registers once. The level is left as it is; refilling is up to `stop`.
    if (!ticker.hasListener(this))
        ticker.addListener(static_cast<TickerListener*>(this));
    displayClock().removeTweens(this);
    _wobbling = true;
    _swing = 0;
    swing();
}

void VialTime::stop() {
    Ticker::getInstance().removeListener(this);
    _middle->setWidth(_fullMiddle);
    _rightCap->setX(_leftCap->width() + _fullMiddle);
    _wobbling = false;
    displayClock().removeTweens(this);
    setRotation(0);
}

void VialTime::tick() {
    // Stops at 0, so ticks after the liquid has run out change nothing.
    const double width = std::max(0.0, _middle->width() - _step);
    _middle->setWidth(width);
    _rightCap->setX(width + _leftCap->width());
}

/// Out to +3 degrees and back to -3, three times, then out and back to rest; a pause; again.
void VialTime::swing() {
    // Ends the chain if a callback still comes after `stop`.
    if (!_wobbling)
        return;
    if (_swing == SWINGS) {
        _swing = 0;
        tween(this, PAUSE_SECONDS).onComplete(callback(&VialTime::swing));
        return;
    }
    const bool last = ++_swing == SWINGS;
    tween(this, SWING_SECONDS).to(prop::rotation, radiansOf(DEGREES));
    // Waits for the outward swing to end, then its completion calls `swing` for the next one.
    tween(this, SWING_SECONDS)
        .to(prop::rotation, last ? 0 : radiansOf(-DEGREES))
        .delay(SWING_SECONDS)
        .onComplete(callback(&VialTime::swing));
}

void VialTime::remove() {
    stop();
    removeFromParent();
    destroy();
}

void VialTime::tearDown() {
    // Also covers a vial destroyed without `stop`, which the `Ticker` would otherwise go on
    // calling.
    Ticker::getInstance().removeListener(this);
    Sprite::tearDown();
}

} // namespace game
