#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Where the player stands in the tutorial, and so what the stage should show.
struct FTUStatus {
    /// The index of the main script's step to play, or the id of a lesson's first step.
    int step = 0;
    /// Set when no tutorial is to run.
    bool push = false;
    /// The current boss, which decides the header's buttons; 0 during the main script.
    int boss = 0;
    int ftuStep = 0;
    int bonus = 0;
    int nbView = 0;
    Value pushView;
};

} // namespace game
