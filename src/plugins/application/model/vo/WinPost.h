#pragma once

#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

/// The post that boasts of a won duel. Its gendered wording follows `subject`, one of the two players.
WhiskoraShareVO makeWinPost(const PlayersVO& players, int nbWinCards, const MyUserVo& subject);

} // namespace game
