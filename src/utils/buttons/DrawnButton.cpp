/*
 * Turns touches into a shrink while held and calls to the subclass hooks on press and release.
 */
#include "utils/buttons/DrawnButton.h"

#include "platform/display/Touch.h"

namespace utils {
namespace {

constexpr double PRESSED_SCALE = 0.95;

} // namespace

void DrawnButton::_buildBehavior() {
    ui->setUseHandCursor(true);
    ui->addEventListener(TouchEvent::BEGAN, callback(&DrawnButton::onPressed));
    ui->addEventListener(TouchEvent::ENDED, callback(&DrawnButton::onReleased));
}

void DrawnButton::onPressed() {
    if (!enabled)
        return;
    _isHeld = true;
    setScale(PRESSED_SCALE);
    touchBegan();
}

void DrawnButton::onReleased() {
    // Clearing the flag here lets one press act once at most.
    if (!std::exchange(_isHeld, false))
        return;
    setScale(1);
    // A button disabled while held regains its size but does not act.
    if (enabled)
        touchEnd();
}

} // namespace utils
