// The lobby's two tables by rank: the pills that a level pays, and the spots of its row.
#pragma once

#include "rules/Ranks.h"

namespace game {

struct GetGains {
    /// 0 below level 1, and the last level's pills above the table.
    static int byRank(int rank);
};

struct GetStars {
    static constexpr int MAX_STARS = rules::GetStars::MAX_STARS;

    /// The spots of the rank's level: 0 below level 1.
    static int maxByRank(int rank);
    /// The spots earned within the level, 0 to 4.
    static int byRank(int rank);
};

} // namespace game
