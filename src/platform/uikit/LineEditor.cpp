/*
 * Keeps a line as code points, so that the caret counts these and not UTF-8 bytes. Each change
 * leaves the caret between 0 and the length, which the insert and erase calls rely on.
 */
#include "platform/uikit/LineEditor.h"

#include "platform/device/KeyCode.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t LONGEST_LINE = 256;

bool isPrintable(char32_t letter) {
    const bool isLineBreak = letter == U'\u2028' || letter == U'\u2029';
    return letter >= U' ' && !(letter >= 0x7F && letter < 0xA0) && !isLineBreak;
}

} // namespace

std::string LineEditor::text() const {
    return fromCodePoints(_letters);
}

void LineEditor::setText(std::string_view text) {
    _letters.clear();
    _caret = 0;
    insert(text);
}

void LineEditor::moveCaret(std::size_t index) {
    _caret = std::min(index, _letters.size());
}

void LineEditor::insert(std::string_view text) {
    for (const char32_t letter : toCodePoints(text)) {
        // Once the line is full, the rest of a pasted text is dropped, and what stood after the
        // caret stays.
        if (isPrintable(letter) && _letters.size() < LONGEST_LINE) {
            _letters.insert(_caret++, 1, letter);
        }
    }
}

bool LineEditor::press(int keyCode) {
    switch (keyCode) {
    case KeyCode::BACKSPACE:
        if (_caret > 0) {
            _letters.erase(--_caret, 1);
        }
        return true;
    case KeyCode::DELETE:
        // At the end of the line the caret equals the size, and erase then removes nothing.
        _letters.erase(_caret, 1);
        return true;
    case KeyCode::LEFT:
        // The index is unsigned: 0 - 1 would wrap to a huge number, which moveCaret would clamp to
        // the end of the line.
        moveCaret(_caret > 0 ? _caret - 1 : 0);
        return true;
    case KeyCode::RIGHT:
        moveCaret(_caret + 1);
        return true;
    case KeyCode::HOME:
        moveCaret(0);
        return true;
    case KeyCode::END:
        moveCaret(length());
        return true;
    default:
        return false;
    }
}

} // namespace platform
