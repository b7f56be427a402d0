#pragma once

#include <array>
#include <cstdint>

namespace rules {

/// One side of a card at one level.
struct SideCard {
    static constexpr int NEUTRAL = 0;
    static constexpr int ZOMBIE = 1; ///< shown as "Virus"
    static constexpr int MECANIC = 2;
    static constexpr int RADIOACTIVE = 3;
    static constexpr int ELEMENTS = 4;

    std::uint32_t id = 0;
    int value = 0;
    int element = NEUTRAL;

    bool operator==(const SideCard&) const = default;
};

constexpr int SIDES = 4;

/// Up, right, down, left.
using SideList = std::array<SideCard, SIDES>;
/// One number for each side, in the same order.
using SideNumbers = std::array<int, SIDES>;

SideList makeSideList(const SideNumbers& values, const SideNumbers& elements);
SideNumbers valuesOf(const SideList& sides);
SideNumbers elementsOf(const SideList& sides);

} // namespace rules
