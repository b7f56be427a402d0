#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/DuelRecords.h"

namespace platform {
class Container;
} // namespace platform

namespace game {

/// Actions in a duel, and the changes that the duel server announces.
struct GameLBEvent : BasicEvent {
    static constexpr EventType<GameStart> GAME_START{"gameStart"};
    static constexpr EventType<GameResult> GAME_RESULT{"gameResult"};
    static constexpr EventType<> ASK_GAME_RESULT{"askGameResult"};
    static constexpr EventType<> GAME_END{"gameEnd"};
    static constexpr EventType<> GAME_STOP{"gameStop"};
    static constexpr EventType<> GAME_LEAVE{"gameLeave"};
    static constexpr EventType<> GAME_FTU{"gameftu"};

    static constexpr EventType<CardPlacement> PLACE_CARD{"placeCard"};
    static constexpr EventType<CardPlacement> CARD_ADD{"cardAdd"};
    static constexpr EventType<> CARD_ADDED_ERROR{"cardAddedError"};
    /// Whose turn it is; the tutorial adds the player's name.
    static constexpr EventType<int, std::string> CHANGE_PLAYER_TURN{"changePlayerTurn"};
    static constexpr EventType<BoardCardUpdate> UPDATE_BOARD_CARD{"updateBoardCard"};
    /// The cards held by the local player and by the opponent.
    static constexpr EventType<int, int> UPDATE_SCORE{"updateScore"};
    static constexpr EventType<> TURN_READY{"GameLBEvent.TURN_READY"};

    static constexpr EventType<Callback<PlayersVO>> GET_PLAYERS{"getPlayers"};
    /// The popup layer, and what to do once the player may go on to the duel.
    static constexpr EventType<Ref<Container>, Callback<>> SHOW_BONUS_POPUP{"GameLBEvent.showBonusPopup"};

    static void map(CommandMap& commandMap);
};

} // namespace game
