// One line of text being typed, and the caret in it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LineEditor {
public:
    std::string text() const;
    /// Puts the caret at the end.
    void setText(std::string_view text);

    /// In characters, like the length.
    std::size_t caret() const { return _caret; }
    std::size_t length() const { return _letters.size(); }
    void moveCaret(std::size_t index);

    /// Types at the caret. Control characters are dropped, and so is what would make the line absurdly long.
    void insert(std::string_view text);
    /// Applies an editing key; false for any other `KeyCode`.
    bool press(int keyCode);

private:
    std::u32string _letters;
    std::size_t _caret = 0;
};

} // namespace platform
