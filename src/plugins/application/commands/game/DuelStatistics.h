// The bookkeeping that follows a duel's result.
#pragma once

#include "plugins/application/model/vo/DuelRecords.h"

namespace game {

/// Updates the counters that promotional pushes look at.
void countDuel(const GameResult& result, bool againstBoss);

/// Tells analytics how the duel went.
void reportDuel(const GameResult& result, bool againstBoss);

} // namespace game
