/*
 * Works out what a rank is worth and where a won or lost duel leads from it. Pills and star limits
 * come from two tables through one lookup by level, which holds levels outside a table to its
 * first or last entry. The steps between ranks use the same star limits, so a change to that table
 * also moves the point at which a level is completed.
 */
#include "rules/Ranks.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

// From level 0 on; the last entry also holds for every higher level.
constexpr std::array PILLS_BY_LEVEL{0,   150, 170, 192, 215, 241, 268, 298, 331, 366, 404,
                                    445, 490, 539, 591, 648, 710, 777, 850, 929, 1000};
constexpr std::array STARS_BY_LEVEL{0, 2, 2, 3, 3, 3, 4, 4, GetStars::MAX_STARS};

template <std::size_t Levels>
int atRank(const std::array<int, Levels>& table, int rank) {
    return table[static_cast<std::size_t>(std::clamp(rankLevel(rank), 0, static_cast<int>(Levels) - 1))];
}

} // namespace

int GetGains::byRank(int rank) {
    return atRank(PILLS_BY_LEVEL, rank);
}

int GetStars::maxByRank(int rank) {
    return atRank(STARS_BY_LEVEL, rank);
}

int GetStars::byRank(int rank) {
    return rank % RANKS_PER_LEVEL / RANKS_PER_STAR;
}

// Rank 10 has no star of the two in its level and goes to 12; rank 12 has one, so the win
// completes the level and gives 20. Level 0 has room for no stars, so one win there leads straight
// to 10.
int rankAfterWin(int rank) {
    const bool lastStar = GetStars::byRank(rank) + 1 >= GetStars::maxByRank(rank);
    return lastStar ? (rankLevel(rank) + 1) * RANKS_PER_LEVEL : rank + RANKS_PER_STAR;
}

// The level's first rank is the floor: 24 falls to 22, but 20 stays 20 rather than falling to 18.
int rankAfterLoss(int rank) {
    return std::max(rank - RANKS_PER_STAR, rankLevel(rank) * RANKS_PER_LEVEL);
}

} // namespace rules
