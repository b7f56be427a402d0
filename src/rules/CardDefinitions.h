#pragma once

#include "platform/data/Xml.h"
#include "rules/Card.h"

#include <map>

namespace rules {

/// Every card of the game by card id, as "Cards.xml" defines them. Definitions are shared: clone one to change it.
class CardDefinitions {
public:
    CardDefinitions() = default;
    /// A chain that names no definition, or that loops, is reported and ends where it breaks.
    explicit CardDefinitions(const platform::Xml& document);

    /// Null for an unknown id.
    Ref<Card> find(int cid) const;
    /// In order of card id.
    Cards all() const;
    std::size_t size() const { return _cards.size(); }

    /// What a booster of that rarity class can give; a family of 0 or less means any.
    Cards ofClass(int rarityClass, int family) const;

private:
    const Card& lastOfChain(const Ref<Card>& first);

    std::map<int, Ref<Card>> _cards;
};

} // namespace rules
