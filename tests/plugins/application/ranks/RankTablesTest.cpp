/*
 * Checks the tables that turn a rank into a level, pills and star spots, and a level into its row
 * of stars, at the values where they change or stop growing.
 */
#include "plugins/application/model/ranks/RankTables.h"
#include "plugins/application/model/ranks/ModelRanks.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RankTables, TheLobbyReadsPillsAndSpotsByRank) {
    struct Case {
        int rank;
        int level;
        int pills;
        int nextPills;
        int spots;
        int earned;
    };
    // Ten ranks make a level: rank 74 is level 7 with 298 pills, and rank 84 would bring the 331
    // of level 8. Pills stay at 1000 from level 20 on.
    const Case cases[] = {
        {5, 0, 0, 150, 0, 2},    {10, 1, 150, 170, 2, 0},     {17, 1, 150, 170, 2, 3},     {74, 7, 298, 331, 4, 2},
        {80, 8, 331, 366, 5, 0}, {209, 20, 1000, 1000, 5, 4}, {300, 30, 1000, 1000, 5, 0}, {420, 42, 1000, 1000, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(Rank::level(c.rank), c.level);
        EXPECT_EQ(GetGains::byRank(c.rank), c.pills);
        EXPECT_EQ(GetGains::byRank(c.rank + 10), c.nextPills);
        EXPECT_EQ(GetStars::maxByRank(c.rank), c.spots);
        EXPECT_EQ(GetStars::byRank(c.rank), c.earned);
    }
}

TEST(RankTables, TheRowOfStarsGrowsWithTheLevel) {
    // The row grows at levels 1, 3, 6 and 8 and stays at 5 stars. A negative level gives none.
    const std::pair<int, int> levelsAndStars[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 2}, {3, 3},
                                                  {5, 3},  {6, 4}, {7, 4}, {8, 5}, {20, 5}};
    for (const auto& [level, stars] : levelsAndStars)
        EXPECT_EQ(ModelRanks::getNbMaxStars(level), stars) << "level " << level;
}

} // namespace
} // namespace game
