#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// One page of the tournament's ranking.
struct RankingPage {
    Users users;
    /// From 0.
    int page = 0;
    int nbPerPage = 0;
    /// The number of pages.
    int maxPage = 0;
};

} // namespace game
