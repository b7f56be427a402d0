// Whether a decoded message of the duel server may be acted on: its seats, cells and elements index our tables.
#pragma once

#include "plugins/application/Prelude.h"
#include "rules/Capture.h"
#include "rules/DuelMessages.h"

#include <algorithm>

namespace game {

// Seats count from 0, so PLAYERS itself is already out of range.
constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < PLAYERS;
}

// The same half-open range as for seats: 0 is the first cell and BOARD_CELLS is one past the last.
constexpr bool isCell(int cell) {
    return cell >= 0 && cell < BOARD_CELLS;
}

// One bad side is enough to reject the whole set; 0 is a valid element.
constexpr bool areElements(const SideNumbers& elements) {
    return std::ranges::all_of(elements, [](int element) { return element >= 0 && element < SideCard::ELEMENTS; });
}

/// A message without such fields.
template <class Message>
bool isInRange(const Message&) {
    // An overload for the exact type is preferred to this template. A new message that carries a
    // seat, cell or element is therefore accepted unchecked until it gets an overload of its own.
    return true;
}

// clang-format off
inline bool isInRange(const EnterRoomMessage& m)     { return m.nbMaxPlayers == PLAYERS && isSeat(m.playerInd); }
inline bool isInRange(const RoomPlayerMessage& m)    { return isSeat(m.ind); }
inline bool isInRange(const PlayerLeftMessage& m)    { return isSeat(m.playerIndex); }
inline bool isInRange(const PlayerKickMessage& m)    { return isSeat(m.playerIndex); }
// Cells are checked against the fixed BOARD_CELLS, so a board of another width cannot be played.
inline bool isInRange(const GameStartMessage& m)     { return m.width == BOARD_SIDE; }
inline bool isInRange(const CardAddedMessage& m)     { return isSeat(m.player) && isCell(m.pos); }
inline bool isInRange(const UpdateCardMessage& m)    { return isSeat(m.holder) && areElements(m.elements); }
inline bool isInRange(const PlayerTurnMessage& m)    { return isSeat(m.playerId); }
// A draw has no winning seat, so its marker has to be let through beside the seats.
inline bool isInRange(const GameResultMessage& m)    { return isSeat(m.winner) || m.winner == GameResultMessage::DRAW; }
inline bool isInRange(const SendInjectionMessage& m) { return isSeat(m.player); }
inline bool isInRange(const SendMaskMessage& m)      { return isSeat(m.player); }
inline bool isInRange(const SendLockMessage& m)      { return isSeat(m.player); }
inline bool isInRange(const SendTrapMessage& m)      { return isSeat(m.player) && isCell(m.position); }
// clang-format on

inline bool isInRange(const PlayerHandCardMessage& m) {
    // Upgrades count from 1 and include MAX_LEVELS, unlike the ranges above, which start at 0 and
    // leave out their upper bound.
    return isSeat(m.idPlayer) && m.upgrade >= 1 && m.upgrade <= Card::MAX_LEVELS && areElements(m.elements);
}

} // namespace game
