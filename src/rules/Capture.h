// The board's geometry, and what happens where two cards meet. Cells are numbered row by row from the top left;
// directions are the numbers of a card's sides: 0 up, 1 right, 2 down, 3 left.
#pragma once

#include "rules/SideCard.h"

#include <vector>

namespace rules {

inline constexpr int BOARD_SIDE = 3;
inline constexpr int BOARD_CELLS = BOARD_SIDE * BOARD_SIDE;
inline constexpr int HAND_SIZE = 5;
inline constexpr int PLAYERS = 2;
inline constexpr int NO_DIRECTION = -1;

constexpr int otherPlayer(int player) {
    return player == 0 ? 1 : 0;
}

/// The cells next to `cell` in the order in which a placed card attacks them: up, down, left, right.
std::vector<int> neighboursOf(int cell, int side = BOARD_SIDE);

/// The direction in which `to` lies as seen from `from`, for two neighbours on the usual board.
constexpr int directionBetween(int from, int to) {
    switch (to - from) {
    case -BOARD_SIDE:
        return 0;
    case 1:
        return 1;
    case BOARD_SIDE:
        return 2;
    case -1:
        return 3;
    default:
        return NO_DIRECTION;
    }
}

/// Virus beats radioactive, radioactive beats mechanic, mechanic beats virus. Only an attacker can win, and the
/// defender then loses 1 on every side before the values are compared.
constexpr bool elementBeats(int attacker, int defender) {
    return (attacker == SideCard::ZOMBIE && defender == SideCard::RADIOACTIVE) ||
           (attacker == SideCard::RADIOACTIVE && defender == SideCard::MECANIC) ||
           (attacker == SideCard::MECANIC && defender == SideCard::ZOMBIE);
}

/// A tie leaves the card with its holder.
constexpr bool valueBeats(int attacker, int defender) {
    return attacker > defender;
}

} // namespace rules
