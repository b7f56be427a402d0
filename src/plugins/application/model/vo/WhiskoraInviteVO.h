#pragma once

#include "plugins/application/Prelude.h"
#include "utils/manager/facebook/FacebookVO.h"

namespace game {

/// A request to friends. In its message "%1$@" stands for the player's first name and "%2$@" for the game's name.
struct WhiskoraInviteVO : InviteVO {
    using InviteVO::InviteVO;

    /// One of the purposes of `ModelInvits`.
    std::string type;
    /// Added to the analytics id of virality events.
    int insightType = 0;
};

} // namespace game
