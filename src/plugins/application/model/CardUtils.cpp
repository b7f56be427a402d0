/*
 * Compares two neighbouring cards on the sides that touch, by element or by value, while
 * `elementBeats` and `valueBeats` decide who wins. Slots that are not neighbours give false before
 * any side is read. Only the element comparison changes a card.
 */
#include "plugins/application/model/CardUtils.h"

#include "fw/tools/loggers/Log.h"

#include <fmt/format.h>

namespace game {
namespace {

// A template because elements are logged as names and values as numbers.
template <class Facing>
void logMeeting(std::string_view test, int slot1, int slot2, Facing first, Facing second) {
    Log::i(fmt::format("CardUtils :: {} || {}/{} || {}/{} || {}/{}", test, slot1, slot2,
                       CardUtils::getDebugSens(directionBetween(slot1, slot2)),
                       CardUtils::getDebugSens(directionBetween(slot2, slot1)), first, second));
}

} // namespace

bool CardUtils::compareElements(int slot1, int slot2, const Card& card1, Card& card2, bool debug) {
    if (getSensBySlot(slot1, slot2) == NO_DIRECTION)
        return false;
    // The direction is asked from each slot in turn: when `slot2` lies to the right of `slot1`,
    // side 1 of `card1` meets side 3 of `card2`.
    const int attacker = card1.getElement(getSensBySlot(slot1, slot2));
    const int defender = card2.getElement(getSensBySlot(slot2, slot1));
    if (debug)
        logMeeting("shifumiCompare", slot1, slot2, getDebugElement(attacker), getDebugElement(defender));
    if (!elementBeats(attacker, defender))
        return false;
    card2.degrade(1);
    return true;
}

bool CardUtils::compareValues(int slot1, int slot2, const Card& card1, const Card& card2, bool debug) {
    if (getSensBySlot(slot1, slot2) == NO_DIRECTION)
        return false;
    const int attacker = card1.getValue(getSensBySlot(slot1, slot2));
    const int defender = card2.getValue(getSensBySlot(slot2, slot1));
    if (debug)
        logMeeting("compareCard", slot1, slot2, attacker, defender);
    return valueBeats(attacker, defender);
}

std::string_view CardUtils::getDebugSens(int direction) {
    // The order must follow the SENS_ constants, up first and then clockwise; -1 falls through to
    // "?".
    constexpr std::string_view ARROWS[] = {"↑", "→", "↓", "←"};
    return direction >= 0 && direction < SIDES ? ARROWS[direction] : "?";
}

std::string_view CardUtils::getDebugElement(int element) {
    constexpr std::string_view NAMES[] = {"?", "Zombie", "Mecanic", "Radioactive"};
    return element >= 0 && element < SideCard::ELEMENTS ? NAMES[element] : "?";
}

} // namespace game
