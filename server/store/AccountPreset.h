// An account some way into the game, for a scripted run to start from.
#pragma once

#include <optional>
#include <string>

namespace server {

/// Beyond boss 1 the tutorial is done, the boss's zone is open, the rewards of the bosses before it are owned, the
/// strongest nine cards make the deck, and there are three of each unlocked bonus.
struct AccountPreset {
    int boss = 1;
    std::string name = "Igor";
    // Left out, each is what a new account has.
    std::optional<int> credit1;
    std::optional<int> credit2;
    std::optional<int> lotteryTokens;
    std::optional<int> rank;
    /// To stand before a zone that is still closed.
    std::optional<int> map;
    /// Spare cards, of every card id in turn, bring the collection up to this many.
    std::optional<int> cards;
};

} // namespace server
