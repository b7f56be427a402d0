/*
 * Forwards the stock button's trigger to the named CLICK callbacks, and adds setters that return
 * the button so that calls can be chained.
 */
#include "utils/buttons/StButton.h"

namespace utils {

StButton::StButton(Ref<Texture> upState, const std::string& text, const Callback<StButton&>& clicFct,
                   Ref<Texture> downState)
    : Button(std::move(upState), text, std::move(downState)) {
    if (clicFct)
        addEvent(CLICK, clicFct);
}

StButton& StButton::show() {
    setVisible(true);
    return *this;
}

StButton& StButton::hide() {
    setVisible(false);
    return *this;
}

StButton& StButton::move(double posX, double posY) {
    setPosition(posX, posY);
    return *this;
}

void StButton::setUp() {
    // The base is set up first, so both hooks work on a finished button.
    Button::setUp();
    _buildUI();
    _buildBehavior();
}

void StButton::_buildBehavior() {
    addEventListener(TRIGGERED, callback(&StButton::onTriggered));
}

} // namespace utils
