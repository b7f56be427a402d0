#pragma once

#include "plugins/application/Prelude.h"
#include "utils/manager/facebook/FacebookVO.h"

namespace game {

/// A post about the game. Every "%1$@" of its name stands for the player's first name.
struct WhiskoraShareVO : GraphRequestVO {
    using GraphRequestVO::GraphRequestVO;

    /// The kind of post, which its link reports.
    std::string type;
    /// Added to the analytics id of virality events.
    int insightType = 0;
};

} // namespace game
