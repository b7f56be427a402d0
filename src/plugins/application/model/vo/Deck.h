#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// The deck power limits of one player rank.
struct DeckLimitVo {
    int id = 0;
    int soft = 0;
    int hard = 0;
};

/// One deck of the player. Its cards are the collection's own objects.
class Deck : public Object {
public:
    int power() const;
    int limit() const;
    bool isValid() const { return power() <= limit(); }

    Cards cards;
    std::string id;
    std::optional<DeckLimitVo> rank;
    int powerBonus = 0;
    int nextChange = 0;
};

using Decks = std::vector<Ref<Deck>>;

} // namespace game
