/*
 * Turns touches on a picture with a label into one TRIGGERED event for each completed press. setUp
 * builds the face, onTouch follows the finger, and setDown changes both the pressed look and the
 * flag by which a lift is judged.
 */
#include "platform/uikit/Button.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr double SCALE_WHEN_DOWN = 0.9;
constexpr double ALPHA_WHEN_DISABLED = 0.5;
/// How far from the button a finger may slide and still be pressing it.
constexpr double SLACK = 50;

} // namespace

Button::Button(Ref<Texture> upState, const std::string& text, Ref<Texture> downState)
    : _upState(std::move(upState)), _downState(std::move(downState)), _face(make<Sprite>()),
      _background(make<Image>(_upState)), _label(make<TextField>(_background->width(), _background->height(), text)) {}

void Button::setUp() {
    Sprite::setUp();
    _label->setAutoScale(true);
    _label->setTouchable(false);
    _face->addChild(_background);
    _face->addChild(_label);
    _face->alignPivot();
    // Position equals pivot, so the face stays in place at full size and shrinks towards the pivot
    // when pressed.
    _face->setPosition(_face->pivotX(), _face->pivotY());
    addChild(_face);
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, callback(&Button::onTouch));
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    _face->setAlpha(enabled ? 1 : ALPHA_WHEN_DISABLED);
    setUseHandCursor(enabled);
    // Also forgets a press under way, so that lifting the finger triggers nothing.
    setDown(false);
}

// Only Began can press the button, so a finger that slides out and comes back does not press it
// again. The flag is cleared before the event, and a listener finds the button released.
void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        setDown(_enabled);
    } else if (!stageBounds().inflated(SLACK).contains(touch.position)) {
        setDown(false);
    } else if (touch.phase == TouchPhase::Ended && _isDown) {
        setDown(false);
        dispatchEvent(TRIGGERED);
    }
}

void Button::setDown(bool isDown) {
    _isDown = isDown;
    _background->setTexture(isDown && _downState ? _downState : _upState);
    _face->setScale(isDown && !_downState ? SCALE_WHEN_DOWN : 1);
}

} // namespace platform
