#pragma once

#include "plugins/application/Prelude.h"

namespace game {

class Swap;

/// A request or a gift that waits in the player's inbox.
struct InBoxRequest {
    static constexpr const char* TUTORIAL_ID = "ftu";

    Ref<MyUserVo> from; ///< null stands for the game's host
    Ref<MyUserVo> to;
    std::string type;
    std::string id;
    bool userIsSender = false;
    Ref<Swap> swap;
};

using InBoxRequests = std::vector<InBoxRequest>;

} // namespace game
