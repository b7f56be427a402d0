// How the scripted player chooses where to put a card, as a sensible player would: it tries every hand card on every
// free cell, counts what the board's rules would take there, and keeps the move that leaves it furthest ahead once the
// opponent has made its best reply. It sees only what the board and the two hands show.
#pragma once

#include "rules/SideCard.h"

#include <optional>
#include <vector>

namespace play {

struct SeenCard {
    rules::SideList sides{};
    int holder = 0;
};

struct SeenDuel {
    int side = 3;
    /// Row by row from the top left; empty where the cell is free.
    std::vector<std::optional<SeenCard>> cells;
    /// The cards that the player may play now, and those that the opponent holds.
    std::vector<SeenCard> own;
    std::vector<SeenCard> opponent;
};

struct Placement {
    std::size_t card = 0;
    int cell = -1;
};

/// Nothing when there is no card to play or no free cell.
std::optional<Placement> bestPlacement(const SeenDuel& duel);

} // namespace play
