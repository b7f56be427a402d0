// The codes of the keys that the game tells apart.
#pragma once

namespace platform {

struct KeyCode {
    static constexpr int BACKSPACE = 8;
    static constexpr int ENTER = 13;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int RIGHT = 39;
    static constexpr int DELETE = 46;
    /// Escape stands for it.
    static constexpr int BACK = 16777238;
};

} // namespace platform
