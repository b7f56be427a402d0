// Every message between the game and the duel server. A "player" is a seat, 0 or 1, except in challenges, where it is
// an account id. Cells run from 0 to 8, row by row; "idCard" is a card's unique id.
#pragma once

#include "rules/DuelIds.h"
#include "rules/Wire.h"

namespace rules {

// A message that says everything by its type. Each pair of channel and id makes a distinct C++
// type, so two empty messages can still be told apart at compile time.
template <int Channel, int Id>
struct EmptyMessage {
    static constexpr MessageId TYPE{Channel, Id};

    // Does nothing, but lets generic code treat empty messages like those that carry data.
    void fields(Wire&) {}
};

// Both ways

using PingMessage = EmptyMessage<DuelIds::CHANNEL_PING, DuelIds::ID_PING>;
using PongMessage = EmptyMessage<DuelIds::CHANNEL_PING, DuelIds::ID_PONG>;

// From the game

/// Precedes every remote call.
using SyncMessage = EmptyMessage<DuelIds::CHANNEL_PING, DuelIds::ID_SYNC>;

// Shows the pattern of the messages that carry data: `TYPE` identifies the message and `fields`
// names its members in wire order. Moving a call within `fields` changes the format, so both ends
// must follow; moving a member's declaration affects only code that initialises by position.
struct AuthTryMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_USER, DuelIds::ID_AUTH_TRY};

    std::string token;
    std::string version;

    void fields(Wire& wire) { wire.text(token).text(version); }
};

struct GetCurrentRoomMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_GET_CURRENT_ROOM};

    int boss = 0; ///< 0 for a duel against another player

    // Sent even when it is 0, so the layout is the same for both kinds of duel.
    void fields(Wire& wire) { wire.int16(boss); }
};

using LeaveRoomMessage = EmptyMessage<DuelIds::CHANNEL_ROOM, DuelIds::ID_LEAVE_ROOM>;

struct PlayerSettingsMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_PLAYER_SETTINGS};

    int deck = 0;

    void fields(Wire& wire) { wire.int16(deck); }
};

/// The board screen is built.
using PlayerReadyMessage = EmptyMessage<DuelIds::CHANNEL_ROOM, DuelIds::ID_PLAYER_READY>;

struct AskGameMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ASK_GAME};

    // An account id, which is why it takes 32 bits where a seat takes 8.
    int player = 0;
    int replay = 0; ///< 1 for a return match

    void fields(Wire& wire) { wire.int32(player).int8(replay); }
};

struct AnswerChallengeMessage {
    // The id says "replay", but the same message answers a new challenge and a return match.
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ANSWER_REPLAY};
    // `ChallengeResultMessage` carries these same values, so a new answer has to be understood
    // there too.
    static constexpr int ACCEPTED = 0;
    static constexpr int REFUSED = 1;
    static constexpr int TIMED_OUT = 2;

    int player = 0; ///< the challenger
    int answer = 0;

    void fields(Wire& wire) { wire.int32(player).int16(answer); }
};

struct PlaceCardMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_PLACE_CARD};

    int player = 0;
    // `Duel` knows cards by number from 0 to 9, so this id must be matched to a number before the
    // move can be tested.
    std::string idCard;
    int pos = 0;

    // The cell goes out signed here and unsigned in `CardAddedMessage`; for 0 to 8 the two are
    // equal.
    void fields(Wire& wire) { wire.int8(player).text(idCard).int16(pos); }
};

/// The board has shown a placement and its updates.
using TurnReadyMessage = EmptyMessage<DuelIds::CHANNEL_GAME, DuelIds::ID_TURN_READY>;

// Has the layout of `SendInjectionMessage`, so only the id separates the request from the
// announcement. By the rules in `Duel`, the card must still be in the sender's own hand.
struct UseInjectionMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_USE_INJECTION};

    int player = 0;
    std::string idCard;

    void fields(Wire& wire) { wire.int8(player).text(idCard); }
};

// Needs no target, since the mask covers the sender's whole hand.
struct UseMaskMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_USE_MASK};

    int player = 0;

    void fields(Wire& wire) { wire.int8(player); }
};

struct UseLockMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_USE_LOCK};

    int player = 0;
    // A card in the opponent's hand: `Duel::lock` refuses one of the sender's own.
    std::string idCard;

    void fields(Wire& wire) { wire.int8(player).text(idCard); }
};

struct UseTrapMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_USE_TRAP};

    int player = 0;
    // `Duel::trap` accepts a free cell that holds no trap yet.
    int position = 0;

    void fields(Wire& wire) { wire.int8(player).int16(position); }
};

// From the server

using AuthSuccessMessage = EmptyMessage<DuelIds::CHANNEL_USER, DuelIds::ID_AUTH_SUCCESS>;

struct AuthErrorMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_USER, DuelIds::ID_AUTH_ERROR};
    // The errors start at 1, so the default of 0 matches none of them.
    static constexpr int UNKNOWN_TOKEN = 1;
    static constexpr int WRONG_VERSION = 2;
    /// Too many logins of late from the address or of the account: the game may try again a little later.
    static constexpr int TOO_MANY_LOGINS = 3;

    int error = 0;

    void fields(Wire& wire) { wire.uint16(error); }
};

struct PlayerStatusMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_PLAYER, DuelIds::ID_PLAYER_STATUS};
    static constexpr int DISCONNECTED = 0;
    static constexpr int CONNECTED = 1;
    static constexpr int INGAME = 2;

    int idPlayer = 0; ///< an account id
    int status = 0;

    // The account id needs the full 32 bits; the status is one of the three values above.
    void fields(Wire& wire) { wire.int32(idPlayer).uint16(status); }
};

struct EnterRoomMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ENTER_ROOM};

    std::string name;
    int nbMaxPlayers = 0;
    int playerInd = 0; ///< the receiver's seat

    // The name goes through `roomText`, unlike the other strings here, which use `text`. The two
    // calls are not to be swapped at one end alone.
    void fields(Wire& wire) { wire.roomText(name).int8(nbMaxPlayers).int8(playerInd); }
};

struct RoomErrorMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ROOM_ERROR};
    // Error numbers belong to their message: 1 here is a boss out of reach, but an unknown token
    // in `AuthErrorMessage`.
    static constexpr int BOSS_OUT_OF_REACH = 1;
    static constexpr int TOO_FEW_CARDS = 2;
    static constexpr int TOO_MANY_REQUESTS = 3;

    int error = 0;

    void fields(Wire& wire) { wire.uint16(error); }
};

using CloseRoomMessage = EmptyMessage<DuelIds::CHANNEL_ROOM, DuelIds::ID_CLOSE_ROOM>;

struct RoomStateMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ROOM_STATE};

    // A count, not a seat: with both seats taken it is 2, while the highest seat is 1.
    int nbPlayers = 0;

    void fields(Wire& wire) { wire.int8(nbPlayers); }
};

struct RoomPlayerMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ROOM_PLAYER};

    // The seat, which later messages use to name this player; `auid` is the account and is not
    // interchangeable with it.
    int ind = 0;
    int auid = 0; ///< negative for a computer opponent, 0 for a boss
    std::string name;
    std::string lastName;
    std::string picture;
    int rank = 0;
    int position = 0;
    std::string nid;
    std::string gender;

    // `auid` has to stay signed for the negative ids of computer opponents, whereas `rank` and
    // `position` are unsigned and cannot carry a negative marker.
    void fields(Wire& wire) {
        wire.int8(ind).int32(auid).text(name).text(lastName).text(picture).uint16(rank).uint32(position).text(nid).text(
            gender);
    }
};

struct PlayerLeftMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_PLAYER_LEFT};

    int playerIndex = 0;

    void fields(Wire& wire) { wire.int8(playerIndex); }
};

// Laid out like `PlayerLeftMessage`; the id alone tells a removal from a departure.
struct PlayerKickMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_PLAYER_KICK};

    int playerIndex = 0;

    void fields(Wire& wire) { wire.int8(playerIndex); }
};

using RoomReadyMessage = EmptyMessage<DuelIds::CHANNEL_ROOM, DuelIds::ID_ROOM_READY>;

struct ChallengeErrorMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_CHALLENGE_ERR};

    int error = 0;

    void fields(Wire& wire) { wire.uint16(error); }
};

struct ChallengeAskMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_CHALLENGE_ASK};

    // An account id rather than a seat, as in the other challenge messages.
    int player = 0;
    int type = 0; ///< 0 for a new challenge, else a return match
    std::string playerName;

    void fields(Wire& wire) { wire.int32(player).int8(type).text(playerName); }
};

struct ChallengeResultMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_CHALLENGE_RSLT};

    int player = 0;
    int rslt = 0; ///< an answer of `AnswerChallengeMessage`

    // The result is unsigned here and the answer signed in `AnswerChallengeMessage`; the values 0
    // to 2 read the same in both.
    void fields(Wire& wire) { wire.int32(player).uint16(rslt); }
};

struct RoomFaultMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_ROOM, DuelIds::ID_ROOM_FAULT};

    int error = 0;

    // Wider than the error of `RoomErrorMessage`, so the two messages cannot share a reader.
    void fields(Wire& wire) { wire.int32(error); }
};

struct GameStartMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_GAME_START};

    int width = 0;
    int height = 0;

    void fields(Wire& wire) { wire.int8(width).int8(height); }
};

using GameEndMessage = EmptyMessage<DuelIds::CHANNEL_GAME, DuelIds::ID_GAME_END>;

/// The duel ends before the board is full.
using GameStopMessage = EmptyMessage<DuelIds::CHANNEL_GAME, DuelIds::ID_GAME_STOP>;

// Tells where a card was placed but not its sides, which travel in `PlayerHandCardMessage` and
// `UpdateCardMessage`.
struct CardAddedMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_CARD_ADDED};

    int player = 0;
    std::string idCard;
    int pos = 0;

    void fields(Wire& wire) { wire.int8(player).text(idCard).uint16(pos); }
};

struct UpdateCardMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_UPDATE_CARD};
    // Cell 0 is a real cell, so "none" must be negative, and `slotEnemy` must travel signed.
    static constexpr int NO_ENEMY = -1;

    int holder = 0;
    std::string idCard;
    SideNumbers values{};
    SideNumbers elements{};
    // Defaults to 0, which names a cell: a sender with no such card has to set `NO_ENEMY` itself.
    int slotEnemy = 0; ///< the cell of the card whose element weakened this one

    // The values go before the elements. Both have the same type, so swapping them would still
    // compile.
    void fields(Wire& wire) { wire.int8(holder).text(idCard).sides(values).sides(elements).int16(slotEnemy); }
};

struct BoardErrorMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_BOARD_ERROR};
    static constexpr int NOT_YOUR_TURN = 1;
    static constexpr int ILLEGAL_MOVE = 2;

    int error = 0;

    void fields(Wire& wire) { wire.uint16(error); }
};

struct PlayerTurnMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_PLAYER_TURN};

    // A seat despite its name, hence 8 bits.
    int playerId = 0;

    void fields(Wire& wire) { wire.int8(playerId); }
};

// Describes one card, so a hand takes one message for each. `cid` names the definition and
// `idCard` the single card: two cards of the same kind share the first and differ in the second.
struct PlayerHandCardMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_PLAYER_HAND_CARD};

    int idPlayer = 0;
    std::string idCard;
    int cid = 0;
    // A level, counted from 1 in `Card`, so the default of 0 is not a level.
    int upgrade = 0;
    SideNumbers values{};
    SideNumbers elements{};

    void fields(Wire& wire) { wire.int8(idPlayer).text(idCard).int32(cid).int8(upgrade).sides(values).sides(elements); }
};

struct GameResultMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_GAME_RESULT};
    // Seats 0 and 1 are taken, so a draw is negative and `winner` travels signed. The default of 0
    // means that seat 0 won.
    static constexpr int DRAW = -1;

    int winner = 0;
    int igc1 = 0;    ///< currency 1 won
    int bonus = 0;   ///< currency 2 won
    int rank = 0;    ///< after the duel
    int cond = 0;    ///< 0 when the duel was played to its end
    int ranking = 0; ///< points won or lost
    int goal = 0;    ///< 1 when a boss's objective was met

    // The two winnings are unsigned and end at 65535, while `ranking` is signed because points can
    // be lost: -12 is a valid value.
    void fields(Wire& wire) {
        wire.int16(winner).uint16(igc1).uint16(bonus).int16(rank).int8(cond).int16(ranking).int8(goal);
    }
};

struct MissionUnlockMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_MISSION_UNLOCK};

    int idMission = 0;

    void fields(Wire& wire) { wire.uint16(idMission); }
};

struct SendInjectionMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_SEND_INJECTION};

    int player = 0;
    std::string idCard;

    void fields(Wire& wire) { wire.int8(player).text(idCard); }
};

struct SendMaskMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_SEND_MASK};

    // The seat whose hand is now hidden, which is also the one that used the bonus.
    int player = 0;

    void fields(Wire& wire) { wire.int8(player); }
};

struct SendLockMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_SEND_LOCK};

    int player = 0;     ///< who used the bonus
    std::string idCard; ///< in the other player's hand

    // The two fields concern different seats: when player 0 uses the lock, the card is one of
    // player 1's.
    void fields(Wire& wire) { wire.int8(player).text(idCard); }
};

struct SendTrapMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_GAME, DuelIds::ID_SEND_TRAP};

    int player = 0;
    // A cell, under another name than the `pos` of the placement messages but with the same
    // numbering.
    int position = 0;

    void fields(Wire& wire) { wire.int8(player).int16(position); }
};

struct TimeLeftMessage {
    static constexpr MessageId TYPE{DuelIds::CHANNEL_OTHER, DuelIds::ID_TIME_LEFT};

    int time = 0;

    void fields(Wire& wire) { wire.int32(time); }
};

using InboxReceiptMessage = EmptyMessage<DuelIds::CHANNEL_OTHER, DuelIds::INBOX_RECEIPT>;

} // namespace rules
