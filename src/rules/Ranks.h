// Ranks, as the lobby promises them and the server pays them. A rank's tens are its level; its units, halved, are the
// stars earned within the level.
#pragma once

namespace rules {

inline constexpr int RANKS_PER_LEVEL = 10;
inline constexpr int RANKS_PER_STAR = 2;

constexpr int rankLevel(int rank) {
    return rank / RANKS_PER_LEVEL;
}

struct GetGains {
    /// The pills that a won duel pays; 0 below level 1.
    static int byRank(int rank);
};

struct GetStars {
    static constexpr int MAX_STARS = 5;

    /// How many stars the rank's level has room for; 0 below level 1.
    static int maxByRank(int rank);
    /// How many are earned.
    static int byRank(int rank);
};

/// A win earns a star, and a level's last star is the next level.
int rankAfterWin(int rank);
/// A loss costs a star, but never a level.
int rankAfterLoss(int rank);

} // namespace rules
