#include "plugins/application/model/ranks/RankTables.h"

namespace game {

// The lobby shows what the duel server pays: both read the same tables.

int GetGains::byRank(int rank) {
    return rules::GetGains::byRank(rank);
}

int GetStars::maxByRank(int rank) {
    return rules::GetStars::maxByRank(rank);
}

int GetStars::byRank(int rank) {
    return rules::GetStars::byRank(rank);
}

} // namespace game
