/*
 * Declares the events that bring the duel server's messages into the application, most with a
 * decoded message as payload. Several constants share a name with one in RoomEvent or GameLBEvent
 * but differ in text and often in payload, so qualify the name with the right class.
 */
#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "rules/DuelMessages.h"

namespace game {

/// What the duel server says, decoded and checked: every seat, cell and element in a payload is in range.
struct SocketEvent : BasicEvent {
    // Connection and login are separate steps: this one has no payload, while USER_AUTHENTICATED
    // reports the answered login.
    static constexpr EventType<> USER_CONNECTED{"socket_userConnected"};
    static constexpr EventType<> USER_DISCONNECTED{"socket_userDisconnected"};
    /// With the id of the message that answered the login.
    static constexpr EventType<int> USER_AUTHENTICATED{"socket_userAuthenticate"};
    static constexpr EventType<PlayerStatusMessage> PLAYER_STATUS{"socket_playerStatus"};

    // Carries the whole message, whereas RoomEvent::GET_ROOM carries two numbers, the seat count
    // and the local seat.
    static constexpr EventType<EnterRoomMessage> GET_ROOM{"socket_getRoom"};
    static constexpr EventType<RoomPlayerMessage> ROOM_PLAYER{"socket_roomPlayer"};
    static constexpr EventType<PlayerLeftMessage> PLAYER_LEFT{"socket_playerLeft"};
    static constexpr EventType<PlayerKickMessage> PLAYER_KICK{"socket_playerKick"};
    static constexpr EventType<RoomReadyMessage> ROOM_READY{"socket_roomReady"};
    static constexpr EventType<RoomStateMessage> ROOM_STATE{"socket_roomState"};
    static constexpr EventType<CloseRoomMessage> CLOSE_ROOM{"socket_closeRoom"};
    static constexpr EventType<RoomErrorMessage> ERROR_ROOM{"socket_errorRoom"};
    // Starts RequestChallengeCommand. The player's own reply is another event,
    // EventApplication::CHALLENGE_ACTION, with AcceptChallenge or RefuseChallenge.
    static constexpr EventType<ChallengeAskMessage> CHALLENGE_ASK{"socket_challengeAsk"};
    static constexpr EventType<ChallengeResultMessage> CHALLENGE_RSLT{"socket_challengeRslt"};

    static constexpr EventType<GameStartMessage> GAME_START{"socket_gameStart"};
    // Has a message as payload, while GameLBEvent::GAME_END has none, so the two cannot stand in
    // for each other.
    static constexpr EventType<GameEndMessage> GAME_END{"socket_gameEnd"};
    static constexpr EventType<GameStopMessage> GAME_STOP{"socket_gameStop"};
    /// With the seat and a new card.
    static constexpr EventType<int, Ref<Card>> PLAYER_HAND_CARD{"socket_playerHandCard"};
    static constexpr EventType<GameResultMessage> GAME_RESULT{"socket_gameResult"};
    static constexpr EventType<CardAddedMessage> CARD_ADDED{"socket_cardAdded"};
    static constexpr EventType<UpdateCardMessage> UPDATE_CARD{"socket_updateCard"};
    // Carries no seat, cell or card, so a listener learns only that the error occurred.
    static constexpr EventType<> BOARD_ERROR{"socket_boardError"};
    static constexpr EventType<PlayerTurnMessage> PLAYER_TURN{"socket_playerTurn"};

    static constexpr EventType<SendInjectionMessage> SEND_INJECTION{"socket_injection"};
    static constexpr EventType<SendMaskMessage> SEND_MASK{"socket_mask"};
    static constexpr EventType<SendLockMessage> SEND_LOCK{"socket_lock"};
    static constexpr EventType<SendTrapMessage> SEND_TRAP{"socket_trap"};

    static void map(CommandMap& commandMap);
};

} // namespace game
