/*
 * Applies the rules of a duel: who may place which card, what a placement does to its neighbours
 * and what the bonuses change. The turn, the end, the locks and the masks are all worked out from
 * `_placed`, so advancing that count in `place` is what passes the turn. A turn is at most one
 * bonus followed by one placement; the bonuses check their own use, while `place` relies on its
 * caller. The tallies are updated with each capture and weakening, so reading them needs no scan
 * of the board.
 */
#include "rules/Duel.h"

#include <algorithm>

namespace rules {
namespace {

// How many placements, counting both players', a bonus lasts.
constexpr int LOCK_PLACEMENTS = 2;
constexpr int MASK_PLACEMENTS = 3;

const std::array<std::vector<int>, BOARD_CELLS> NEIGHBOURS = [] {
    std::array<std::vector<int>, BOARD_CELLS> table;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        table[cell] = neighboursOf(cell);
    }
    return table;
}();

std::int8_t sideValue(int value) {
    // Clamped before narrowing: 200 would otherwise wrap to -56.
    return static_cast<std::int8_t>(std::clamp(value, 0, Duel::MAX_VALUE));
}

} // namespace

void Duel::Piece::add(int amount) {
    for (Small& value : values) {
        // The sum is made as an `int`, so 127 + 1 stays at 127 and 0 - 1 stays at 0.
        value = sideValue(value + amount);
    }
}

Duel::Duel(const std::array<SideList, CARDS>& cards, int firstPlayer) : _firstPlayer(static_cast<Small>(firstPlayer)) {
    // Zero is a real card and a real player, so an empty entry needs `NONE`.
    _cells.fill(NONE);
    _trapSetters.fill(NONE);
    for (int card = 0; card < CARDS; ++card) {
        _cards[card].holder = static_cast<Small>(ownerOf(card));
        for (int side = 0; side < SIDES; ++side) {
            _cards[card].values[side] = sideValue(cards[card][side].value);
            _cards[card].elements[side] = static_cast<Small>(cards[card][side].element);
        }
    }
}

SideList Duel::sidesOf(int card) const {
    SideNumbers values{};
    SideNumbers elements{};
    std::ranges::copy(_cards[card].values, values.begin());
    std::ranges::copy(_cards[card].elements, elements.begin());
    return makeSideList(values, elements);
}

std::vector<Duel::Move> Duel::legalMoves() const {
    std::vector<Move> moves;
    for (int card = 0; card < CARDS; ++card) {
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            if (canPlace({card, cell}))
                moves.push_back({card, cell});
        }
    }
    return moves;
}

void Duel::place(Move move, std::vector<Change>* changes) {
    // Read before `_placed` advances, after which the two players would be swapped.
    const int opponent = otherPlayer(playerInTurn());
    _cards[move.card].placed = true;
    _cells[move.cell] = static_cast<Small>(move.card);
    // The trap acts before the attacks, so the card strikes with its lowered sides. A player's own
    // trap does nothing.
    if (_trapSetters[move.cell] == opponent) {
        _cards[move.card].add(-1);
        ++_tallies[opponent].weakenings;
    }
    for (const int neighbour : NEIGHBOURS[move.cell]) {
        // Only the placed card attacks: a neighbour it captures does not go on to attack others.
        if (_cells[neighbour] != NONE && holderOf(_cells[neighbour]) == opponent)
            attack(move.cell, neighbour, changes);
    }
    ++_placed;
    _bonusSpent = false;
}

void Duel::attack(int from, int to, std::vector<Change>* changes) {
    const Piece& attacker = _cards[_cells[from]];
    Piece& defender = _cards[_cells[to]];
    const int attackingSide = directionBetween(from, to);
    const int defendingSide = directionBetween(to, from);
    Tally& tally = _tallies[attacker.holder];

    // Elements come first, so the capture is judged on the lowered value: a defending 5 is
    // compared as a 4. The loss applies to all four sides and stays.
    const bool weakened = elementBeats(attacker.elements[attackingSide], defender.elements[defendingSide]);
    if (weakened) {
        defender.add(-1);
        ++tally.weakenings;
    }
    const bool captured = valueBeats(attacker.values[attackingSide], defender.values[defendingSide]);
    if (captured) {
        // One player loses a card as the other gains it, which keeps the sum of the two counts.
        --_tallies[defender.holder].held;
        defender.holder = attacker.holder;
        ++tally.held;
        ++tally.captures;
    }
    if (changes && (weakened || captured))
        changes->push_back({_cells[to], weakened});
}

int Duel::handSize(int player) const {
    const auto first = _cards.begin() + player * HAND_SIZE;
    return static_cast<int>(std::ranges::count(first, first + HAND_SIZE, false, &Piece::placed));
}

bool Duel::spendBonus(bool allowed) {
    // The exchange comes last, so a refused use does not spend the bonus. A second use in the same
    // turn finds the flag set and fails.
    return allowed && !finished() && !std::exchange(_bonusSpent, true);
}

bool Duel::inject(int card) {
    if (!spendBonus(inHand(card, playerInTurn())))
        return false;
    _cards[card].add(1);
    return true;
}

// Used with 4 cards placed, the mask holds while the count is 4, 5 or 6. Repeating it while masked
// still spends the bonus.
bool Duel::mask() {
    if (!spendBonus(true))
        return false;
    // A second mask ends with the first.
    if (!masked(playerInTurn()))
        _maskedUntil[playerInTurn()] = static_cast<Small>(_placed + MASK_PLACEMENTS);
    return true;
}

bool Duel::lock(int card) {
    const int opponent = otherPlayer(playerInTurn());
    if (!spendBonus(inHand(card, opponent) && handSize(opponent) > 1))
        return false;
    // A lock set at 4 placements ends at 6: the opponent cannot play the card at 5 but can at 7.
    _cards[card].lockedUntil = static_cast<Small>(_placed + LOCK_PLACEMENTS);
    return true;
}

bool Duel::trap(int cell) {
    // `isFree` must come first, as it also checks the range before the cell is used as an index. A
    // cell takes one trap, whoever set it.
    if (!spendBonus(isFree(cell) && _trapSetters[cell] == NONE))
        return false;
    _trapSetters[cell] = static_cast<Small>(playerInTurn());
    return true;
}

} // namespace rules
