/*
 * Answers from a table filled on first use: level 7 gives 4 stars, level 8 and above MAX_STARS.
 */
#include "plugins/application/model/ranks/ModelRanks.h"

namespace game {

int ModelRanks::getNbMaxStars(int rankLevel) {
    if (ranks.empty())
        initRanks();
    if (rankLevel < 1)
        return 0;
    return rankLevel <= static_cast<int>(ranks.size()) ? ranks[rankLevel - 1] : MAX_STARS;
}

void ModelRanks::initRanks() {
    ranks = {2, 2, 3, 3, 3, 4, 4};
}

} // namespace game
