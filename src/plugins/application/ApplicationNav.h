#pragma once

#include "platform/ProcessState.h"
#include "plugins/application/Prelude.h"
#include "utils/views/NavigationMap.h"

namespace game {

/// The table of the game's screens and their mediators.
class ApplicationNav {
public:
    static ApplicationNav& getInstance();
    ApplicationNav(const ApplicationNav&) = delete;

    const Ref<NavigationMap> map;

private:
    friend class platform::ProcessWide<ApplicationNav>;
    ApplicationNav();
};

} // namespace game
