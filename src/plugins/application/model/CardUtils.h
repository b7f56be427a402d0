#pragma once

#include "plugins/application/Prelude.h"
#include "rules/Capture.h"

namespace game {

/// What happens between a placed card and its neighbour, for duels that are played on the device.
struct CardUtils {
    static constexpr int SIDE = BOARD_SIDE;
    static constexpr int SENS_UP = 0;
    static constexpr int SENS_RIGHT = 1;
    static constexpr int SENS_DOWN = 2;
    static constexpr int SENS_LEFT = 3;

    /// The direction in which `slot2` lies as seen from `slot1`; -1 when they are no neighbours.
    static int getSensBySlot(int slot1, int slot2) { return directionBetween(slot1, slot2); }

    /// Degrades `card2` when the element of `card1` beats its own.
    static bool compareElements(int slot1, int slot2, const Card& card1, Card& card2, bool debug = false);
    static bool compareValues(int slot1, int slot2, const Card& card1, const Card& card2, bool debug = false);

    static std::string_view getDebugSens(int direction);
    static std::string_view getDebugElement(int element);
};

} // namespace game
