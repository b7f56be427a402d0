#include "plugins/application/model/ranks/RankTables.h"

#include "plugins/application/model/ranks/ModelRanks.h"

#include <array>

namespace game {
namespace {

constexpr std::array<int, 30> PILLS_BY_LEVEL{150,  170,  192,  215,  241,  268,  298,  331,  366,  404,
                                             445,  490,  539,  591,  648,  710,  777,  850,  929,  1000,
                                             1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

} // namespace

int GetGains::byRank(int rank) {
    const int level = Rank::level(rank);
    if (level < 1)
        return 0;
    return PILLS_BY_LEVEL[std::min<std::size_t>(level, PILLS_BY_LEVEL.size()) - 1];
}

int GetStars::maxByRank(int rank) {
    if (table.empty())
        table = {2, 2, 3, 3, 3, 4, 4};
    const int level = Rank::level(rank);
    if (level < 1)
        return 0;
    return level <= static_cast<int>(table.size()) ? table[level - 1] : MAX_STARS;
}

int GetStars::byRank(int rank) {
    return Rank::stars(rank);
}

} // namespace game
