// How many stars the row of a rank level holds, as the end of a duel and the rank-up popup draw it.
#pragma once

#include <vector>

namespace game {

class ModelRanks {
public:
    static constexpr int MAX_STARS = 5;

    /// 0 below level 1.
    static int getNbMaxStars(int rankLevel);
    static void initRanks();

private:
    static inline std::vector<int> ranks;
};

/// A rank holds a level in its tens and the stars earned within it in its units, halved.
struct Rank {
    static int level(int rank) { return floorDiv(rank, 10); }
    static int stars(int rank) { return (rank - level(rank) * 10) / 2; }

private:
    static int floorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }
};

} // namespace game
