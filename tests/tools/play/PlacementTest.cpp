#include "tools/play/Placement.h"

#include <gtest/gtest.h>

using namespace play;
using rules::SideCard;

namespace {

constexpr int ME = 0;
constexpr int THEM = 1;

/// Up, right, down, left, all neutral unless an element is given.
SeenCard card(rules::SideNumbers values, int holder, int element = SideCard::NEUTRAL) {
    return {rules::makeSideList(values, {element, element, element, element}), holder};
}

SeenDuel emptyBoard() {
    SeenDuel duel;
    duel.cells.resize(9);
    return duel;
}

} // namespace

TEST(Placement, TakesTheCellWhereTheCardBeatsTwoNeighbours) {
    SeenDuel duel = emptyBoard();
    duel.cells[1] = card({3, 3, 3, 3}, THEM);
    duel.cells[3] = card({3, 3, 3, 3}, THEM);
    duel.own = {card({2, 2, 2, 2}, ME), card({1, 5, 5, 1}, ME)};
    // The second card beats both from the free top left corner; the first beats nothing anywhere.
    const auto best = bestPlacement(duel);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->card, 1U);
    EXPECT_EQ(best->cell, 0);
}

TEST(Placement, PrefersTheCaptureThatTheOpponentCannotTakeBack) {
    SeenDuel duel = emptyBoard();
    duel.cells[2] = card({9, 9, 1, 1}, THEM);
    duel.cells[3] = card({9, 9, 9, 9}, ME);
    duel.cells[6] = card({1, 1, 9, 9}, THEM);
    duel.own = {card({9, 9, 9, 2}, ME)};
    duel.opponent = {card({9, 9, 9, 9}, THEM)};
    // Beside or below the top right card, a capture leaves it and the new card open to the opponent's 9s; beside the
    // bottom left one, my card above guards it.
    const auto best = bestPlacement(duel);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->cell, 7);
}

TEST(Placement, CountsTheElementThatWeakensTheDefender) {
    SeenDuel duel = emptyBoard();
    duel.cells[0] = card({3, 3, 3, 3}, THEM, SideCard::RADIOACTIVE);
    // Both tie the corner's 3; only the virus weakens it to 2 first and takes it.
    duel.own = {card({3, 3, 3, 3}, ME, SideCard::MECANIC), card({3, 3, 3, 3}, ME, SideCard::ZOMBIE)};
    const auto best = bestPlacement(duel);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->card, 1U);
    EXPECT_TRUE(best->cell == 1 || best->cell == 3);
}

TEST(Placement, GivesNothingWithoutACardOrAFreeCell) {
    SeenDuel full = emptyBoard();
    for (auto& cell : full.cells)
        cell = card({1, 1, 1, 1}, THEM);
    full.own = {card({9, 9, 9, 9}, ME)};
    EXPECT_FALSE(bestPlacement(full));
    EXPECT_FALSE(bestPlacement(emptyBoard()));
}
