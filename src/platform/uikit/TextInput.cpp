/*
 * Shows one line of text held by a `LineEditor` and lets a single input at a time hold the focus.
 * Touches, keys and typed text change the editor, then `layOut` rebuilds the field, the caret and
 * the sideways slide from it. The focus is one shared weak reference: `setFocus` takes it from the
 * previous holder and listens for touches on the stage, and `clearFocus` undoes both.
 */
#include "platform/uikit/TextInput.h"

#include "platform/ProcessState.h"
#include "platform/device/KeyCode.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/text/OutlineText.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr char32_t MASK = U'\u2022';
constexpr double CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 1;

// The reference is weak, so having the focus does not keep an input alive.
Weak<TextInput>& focusHolder() {
    static ProcessWide<Weak<TextInput>> holder;
    return *holder;
}

// Each ancestor must be visible as well, and the topmost must have a stage.
bool isOnScreen(const Node& node) {
    return node.visible() && (node.parent() ? isOnScreen(*node.parent()) : node.stage() != nullptr);
}

} // namespace

Ref<TextInput> TextInput::focused() {
    // A hidden holder is only reported as null here. The reference itself stays until `clearFocus`
    // runs.
    const auto input = focusHolder().lock();
    return input && isOnScreen(*input) ? input : nullptr;
}

TextInput::TextInput(double width, double height)
    : _box{0, 0, width, height}, _window(make<Sprite>()), _field(make<TextField>(0, 0)), _caret(make<Quad>(1, 1)) {}

void TextInput::setUp() {
    Sprite::setUp();
    _field->setAutoSize(TextAutoSize::Horizontal);
    _window->addChild(_field);
    _window->addChild(_caret);
    addChild(_window);
    addEventListener(TouchEvent::BEGAN, callback(&TextInput::onTouchBegan));
    addEventListener(NodeEvent::ENTER_FRAME, callback(&TextInput::onFrame));
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, callback(&TextInput::clearFocus));
    layOut();
}

void TextInput::setText(std::string_view text) {
    _editor.setText(text);
    layOut();
}

void TextInput::setFormat(TextFormat format) {
    _format = std::move(format);
    layOut();
}

void TextInput::setDisplayAsPassword(bool masked) {
    _displayAsPassword = masked;
    layOut();
}

void TextInput::setPadding(double left, double top, double right, double bottom) {
    _paddingBefore = {left, top};
    _paddingAfter = {right, bottom};
    layOut();
}

void TextInput::setBackgroundSkin(Ref<Node> skin) {
    removeChild(_background);
    _background = std::move(skin);
    addChildAt(_background, 0);
    layOut();
}

void TextInput::setWidth(double width) {
    _box.width = width;
    layOut();
}

void TextInput::setHeight(double height) {
    _box.height = height;
    layOut();
}

void TextInput::setFocus() {
    const auto previous = focusHolder().lock();
    if (previous.get() == this) {
        return;
    }
    // The old holder is cleared first, so its FOCUS_OUT comes before this input's FOCUS_IN.
    if (previous) {
        previous->clearFocus();
    }
    // This must precede `layOut`, which shows the caret only if `hasFocus` is true.
    focusHolder() = refOf(this);
    Display::stage().addEventListener(TouchEvent::BEGAN, callback(&TextInput::onStageTouched));
    layOut();
    dispatchEvent(FOCUS_IN);
}

void TextInput::clearFocus() {
    if (focusHolder().lock().get() != this) {
        return;
    }
    focusHolder().reset();
    Display::stage().removeEventListener(TouchEvent::BEGAN, callback(&TextInput::onStageTouched));
    layOut();
    dispatchEvent(FOCUS_OUT);
}

void TextInput::typeText(std::string_view text) {
    _editor.insert(text);
    layOut();
}

bool TextInput::pressKey(int keyCode) {
    if (keyCode == KeyCode::ENTER) {
        dispatchEvent(ENTER);
    } else if (keyCode == KeyCode::BACK) {
        clearFocus();
    } else if (_editor.press(keyCode)) {
        layOut();
    } else {
        return false;
    }
    return true;
}

void TextInput::onTouchBegan(const Touch& touch) {
    // Taking the touch in the field's own coordinates allows for the slide. With edges at 0, 10
    // and 20, a touch at 14 puts the caret at index 1, and one at 16 at index 2.
    const double x = touch.positionIn(*_field).x;
    const std::vector<double> edges = characterEdges();
    const auto nearest = std::ranges::min_element(edges, {}, [x](double edge) { return std::abs(edge - x); });
    _editor.moveCaret(static_cast<std::size_t>(nearest - edges.begin()));
    layOut();
    setFocus();
}

void TextInput::onStageTouched(const Touch& touch) {
    if (!contains(touch.target)) {
        clearFocus();
    }
}

void TextInput::onFrame(double seconds) {
    if (!hasFocus()) {
        // An input that was hidden while it held the focus still has its stage listener and owes a
        // FOCUS_OUT. `clearFocus` looks at the shared reference and not at `hasFocus`, so it
        // settles both, and returns at once for inputs that hold nothing.
        clearFocus();
        return;
    }
    _blinkTime = std::fmod(_blinkTime + seconds, BLINK_SECONDS);
    _caret->setVisible(_blinkTime < BLINK_SECONDS / 2);
}

std::string TextInput::shownText() const {
    // There is one mask per character, so the caret's index fits the masked text as well.
    return _displayAsPassword ? fromCodePoints(std::u32string(_editor.length(), MASK)) : _editor.text();
}

std::vector<double> TextInput::characterEdges() const {
    return OutlineText::plain(shownText(), _format).characterEdges();
}

void TextInput::layOut() {
    if (_background) {
        _background->setSize(_box.width, _box.height);
    }
    const Point room = Point{_box.width, _box.height} - _paddingBefore - _paddingAfter;
    _window->setPosition(_paddingBefore);
    // The clip starts above the window by the top padding and is as high as the box, so padding
    // cuts the text only at the sides.
    _window->setClipRect(Rect{0, -_paddingBefore.y, room.x, _box.height});

    // A text longer than the box slides left, no further than keeps the caret in sight.
    const double caretX = hasFocus() ? std::round(characterEdges().at(_editor.caret())) : 0;
    const double slide = std::max(0.0, caretX + CARET_WIDTH - room.x);
    _field->setFormat(_format);
    _field->setText(shownText());
    _field->setHeight(room.y);
    _field->setX(-slide);

    // The blink starts over, so the caret is in sight right after an edit.
    _blinkTime = 0;
    _caret->setVisible(hasFocus());
    _caret->setColor(_format.color);
    _caret->setLocalSize(CARET_WIDTH, _format.size);
    _caret->setPosition(caretX - slide, std::round((room.y - _format.size) / 2));
}

} // namespace platform
