// What the duel's commands tell its screens. A player is named by seat, 0 or 1.
#pragma once

#include "plugins/application/Prelude.h"

namespace game {

struct PlayersVO {
    Ref<MyUserVo> userVO;
    Ref<MyUserVo> opponentVO;
};

struct GameStart {
    int side = 3;
    int currentPlayerId = 0; ///< the local player
    std::vector<Cards> hands;
    bool ftu = false;
};

/// A card put on a cell: asked for, or announced.
struct CardPlacement {
    int player = 0;
    std::string idCard;
    int pos = 0;
    bool ftu = false;
};

/// A card on the board has new values or a new holder.
struct BoardCardUpdate {
    Ref<Card> card;
    int pos = 0;
    int slotEnemy = -1; ///< the cell of the card that caused it
    bool ftu = false;
};

struct GameResult {
    static constexpr int DRAW = -1;

    int igc1 = 0; ///< currency 1 won
    int bonus = 0;
    int rank = 0; ///< after the duel
    int nbRanking = 0;
    bool win = false;
    int winner = DRAW;
    Ref<MyUserVo> opponent;
    int currentRank = 0; ///< before the duel
    Ref<MyUserVo> player;
    int goal = 0;       ///< 1 when the boss's victory condition was met
    int nbWinCards = 0; ///< -1 when the duel was not played to its end
    bool tuto = false;
};

} // namespace game
