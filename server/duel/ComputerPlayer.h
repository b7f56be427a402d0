// How the computer chooses its moves.
#pragma once

#include "platform/time/Random.h"
#include "rules/Duel.h"
#include "server/Prelude.h"

namespace server {

struct Skill {
    /// How many placements it looks ahead, its own included.
    int foresight = 1;
    /// How often it plays any move at all instead of its best.
    double mistakeChance = 0;

    /// From a careless beginner at boss 1 to an opponent without mistakes in the last zone.
    static Skill ofBoss(int bossId);
};

/// For the player in turn of an unfinished duel. The search is cut off after a few milliseconds' worth of positions,
/// so it never holds up another room.
Duel::Move chooseMove(const Duel& duel, Skill skill, Random& random);

} // namespace server
