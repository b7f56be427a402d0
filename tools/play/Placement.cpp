#include "tools/play/Placement.h"

#include "rules/Capture.h"

#include <algorithm>

namespace play {
namespace {

using Cells = std::vector<std::optional<SeenCard>>;

/// The side of a card at `from` that faces its neighbour at `to`: 0 up, 1 right, 2 down, 3 left.
int facingSide(int from, int to, int side) {
    if (to == from - side)
        return 0;
    if (to == from + 1)
        return 1;
    if (to == from + side)
        return 2;
    return 3;
}

void weaken(SeenCard& card) {
    for (rules::SideCard& sideCard : card.sides)
        sideCard.value = std::max(sideCard.value - 1, 0);
}

/// Puts the card on the cell and turns the opponent's neighbours that it beats; gives how many it took.
int place(Cells& cells, int side, int cell, const SeenCard& card) {
    int taken = 0;
    for (const int neighbour : rules::neighboursOf(cell, side)) {
        auto& other = cells[static_cast<std::size_t>(neighbour)];
        if (!other || other->holder == card.holder)
            continue;
        const int attacking = facingSide(cell, neighbour, side);
        const int defending = (attacking + 2) % rules::SIDES;
        if (rules::elementBeats(card.sides[attacking].element, other->sides[defending].element))
            weaken(*other);
        if (rules::valueBeats(card.sides[attacking].value, other->sides[defending].value)) {
            other->holder = card.holder;
            ++taken;
        }
    }
    cells[static_cast<std::size_t>(cell)] = card;
    return taken;
}

/// The most that one of `hand` could take on the board as it stands.
int bestTake(const Cells& cells, int side, const std::vector<SeenCard>& hand) {
    int best = 0;
    for (const SeenCard& card : hand) {
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
            if (cells[static_cast<std::size_t>(cell)])
                continue;
            Cells tried = cells;
            best = std::max(best, place(tried, side, cell, card));
        }
    }
    return best;
}

} // namespace

std::optional<Placement> bestPlacement(const SeenDuel& duel) {
    std::optional<Placement> best;
    int bestScore = 0;
    for (std::size_t card = 0; card < duel.own.size(); ++card) {
        for (int cell = 0; cell < static_cast<int>(duel.cells.size()); ++cell) {
            if (duel.cells[static_cast<std::size_t>(cell)])
                continue;
            Cells tried = duel.cells;
            const int taken = place(tried, duel.side, cell, duel.own[card]);
            const int score = taken - bestTake(tried, duel.side, duel.opponent);
            if (!best || score > bestScore)
                std::tie(best, bestScore) = std::pair(Placement{card, cell}, score);
        }
    }
    return best;
}

} // namespace play
