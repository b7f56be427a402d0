// The whole state of one duel and the moves that change it. It is small and flat, so that a player who looks ahead
// can copy it for every move it tries.
#pragma once

#include "rules/Capture.h"

namespace rules {

/// Cards are numbered from 0 to 9: the hand of player 0, then that of player 1.
class Duel {
public:
    static constexpr int CARDS = HAND_SIZE * PLAYERS;
    static constexpr int NONE = -1;
    /// The most that a side can show and the protocol can carry.
    static constexpr int MAX_VALUE = 127;

    struct Move {
        int card = NONE;
        int cell = NONE;

        bool operator==(const Move&) const = default;
    };

    /// A card that a placement changed.
    struct Change {
        int card = NONE;
        bool weakened = false;
    };

    Duel(const std::array<SideList, CARDS>& cards, int firstPlayer);

    static constexpr int ownerOf(int card) { return card / HAND_SIZE; }

    int playerInTurn() const { return (_firstPlayer + _placed) % PLAYERS; }
    int placedCards() const { return _placed; }
    bool finished() const { return _placed == BOARD_CELLS; }

    int holderOf(int card) const { return _cards[card].holder; }
    SideList sidesOf(int card) const;
    /// On the board and in the hand: the two counts add up to ten.
    int heldBy(int player) const { return _tallies[player].held; }
    int capturesBy(int player) const { return _tallies[player].captures; }
    /// By element or by trap.
    int weakeningsBy(int player) const { return _tallies[player].weakenings; }
    /// The player's hand is hidden from the other.
    bool masked(int player) const { return _placed < _maskedUntil[player]; }

    // All of these are asked for, and done by, the player in turn. Any number is safe to pass.
    bool canPlay(int card) const { return inHand(card, playerInTurn()) && _placed >= _cards[card].lockedUntil; }
    bool isFree(int cell) const { return cell >= 0 && cell < BOARD_CELLS && _cells[cell] == NONE; }
    bool canPlace(Move move) const { return canPlay(move.card) && isFree(move.cell); }
    std::vector<Move> legalMoves() const;
    /// The move must be legal. The changed neighbours are appended to `changes` in the order of attack.
    void place(Move move, std::vector<Change>* changes = nullptr);

    // The bonuses: one a turn, before the placement. False, with nothing changed, when the use is not allowed.
    bool inject(int card);
    bool mask();
    /// The opponent's last card cannot be locked, since it has to be played.
    bool lock(int card);
    bool trap(int cell);

private:
    using Small = std::int8_t;

    struct Piece {
        std::array<Small, SIDES> values{};
        std::array<Small, SIDES> elements{};
        Small holder = 0;
        Small lockedUntil = 0;
        bool placed = false;

        void add(int amount);
    };

    struct Tally {
        Small held = HAND_SIZE;
        Small captures = 0;
        Small weakenings = 0;
    };

    bool inHand(int card, int player) const {
        return card >= 0 && card < CARDS && ownerOf(card) == player && !_cards[card].placed;
    }
    int handSize(int player) const;
    bool spendBonus(bool allowed);
    void attack(int from, int to, std::vector<Change>* changes);

    std::array<Piece, CARDS> _cards;
    std::array<Small, BOARD_CELLS> _cells{};
    std::array<Small, BOARD_CELLS> _trapSetters{};
    std::array<Tally, PLAYERS> _tallies;
    std::array<Small, PLAYERS> _maskedUntil{};
    Small _firstPlayer;
    Small _placed = 0;
    bool _bonusSpent = false;
};

} // namespace rules
