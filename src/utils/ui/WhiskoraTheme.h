// The game's look for the stock controls.
#pragma once

#include "core/Prelude.h"

namespace platform {
class ScrollContainer;
}

namespace utils {

struct WhiskoraTheme {
    /// Gives the container the game's vertical scroll bar.
    static void scrollContainerFactory(ScrollContainer& container);
};

} // namespace utils
