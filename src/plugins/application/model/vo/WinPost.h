#pragma once

#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

/// The post that boasts of a won duel, on the board or against a boss. Its gendered wording follows `subject`, one of
/// the two players, and is male without one; a missing player's name is empty.
WhiskoraShareVO makeWinPost(const PlayersVO& players, int nbWinCards, const MyUserVo* subject);

} // namespace game
