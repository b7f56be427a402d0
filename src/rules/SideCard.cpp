/*
 * Joins a row of values and a row of elements into a card's four sides, each with its index from 0
 * to 3 as its id, and takes either row out again in the same order.
 */
#include "rules/SideCard.h"

namespace rules {

SideList makeSideList(const SideNumbers& values, const SideNumbers& elements) {
    SideList sides;
    for (int side = 0; side < SIDES; ++side)
        sides[side] = {static_cast<std::uint32_t>(side), values[side], elements[side]};
    return sides;
}

SideNumbers valuesOf(const SideList& sides) {
    return {sides[0].value, sides[1].value, sides[2].value, sides[3].value};
}

SideNumbers elementsOf(const SideList& sides) {
    return {sides[0].element, sides[1].element, sides[2].element, sides[3].element};
}

} // namespace rules
