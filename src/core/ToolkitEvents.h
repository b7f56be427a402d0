// The application's events that the toolkit raises or answers. The game's `EventApplication` derives from this.
#pragma once

#include "core/Prelude.h"

namespace core {

struct ToolkitEvents {
    /// With the screen's name and its argument, which may be empty.
    static constexpr EventType<std::string, std::string> CHANGE_VIEW{"EventApplication.changeView"};
    /// With what to call once the atlas "application" is there, if anything.
    static constexpr EventType<Callback<>> LOAD_APPLICATION_ATF{"EventApplication.loadApplicationAtf"};
};

} // namespace core
