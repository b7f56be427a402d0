// What is the same for every player: the cards and bosses that the game itself loads, and the duel bonuses.
#pragma once

#include "rules/Campaign.h"
#include "rules/CardDefinitions.h"
#include "server/Prelude.h"

namespace server {

struct Catalogue {
    CardDefinitions cards;
    Campaign campaign;

    /// From the content folder.
    static Result<Catalogue> load();
};

/// A new account's nine cards, which are also its deck.
inline constexpr std::array STARTER_DECK{1, 4, 7, 10, 13, 16, 19, 22, 25};
inline constexpr std::size_t DECK_LENGTH = STARTER_DECK.size();

struct BonusKind {
    int id;
    /// The price: in currency 1 when that is above 0, else in currency 2.
    int credit1;
    int credit2;
    /// The current boss from which it is unlocked.
    int level;
};

inline constexpr BonusKind INJECTION{.id = 1, .credit1 = 120, .credit2 = 0, .level = 7};
inline constexpr BonusKind MASK{.id = 2, .credit1 = 150, .credit2 = 0, .level = 11};
inline constexpr BonusKind LOCK{.id = 3, .credit1 = 0, .credit2 = 2, .level = 17};
inline constexpr BonusKind TRAP{.id = 4, .credit1 = 0, .credit2 = 2, .level = 23};
inline constexpr std::array BONUS_KINDS{INJECTION, MASK, LOCK, TRAP};

/// Zones up to this one open by themselves; the next must be unlocked.
inline constexpr int LAST_FREE_ZONE = 3;

} // namespace server
