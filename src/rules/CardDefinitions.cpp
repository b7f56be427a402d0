/*
 * Turns the card elements of an XML document into shared `Card` objects keyed by id, then serves
 * them singly, as a full list or filtered. Construction takes two passes because an evolution may
 * name a card that comes later in the document: all cards are read first, then each chain is
 * followed to its end to set `maxUpgrade`. The lookups hand out the stored objects themselves, so
 * a change made through one result shows in all the others.
 */
#include "rules/CardDefinitions.h"

#include "platform/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace rules {
namespace {

using platform::Xml;

Ref<SideList> readSides(const Xml& level) {
    const auto sides = std::make_shared<SideList>();
    const std::vector<Xml> elements = level.children("sC");
    // Surplus sides are ignored and missing ones keep their defaults. An element outside the known
    // range is moved to the nearest end of it.
    for (std::size_t i = 0; i < std::min(elements.size(), sides->size()); ++i)
        (*sides)[i] = {static_cast<std::uint32_t>(elements[i].intAttribute("id")), elements[i].intAttribute("va"),
                       std::clamp(elements[i].intAttribute("el"), 0, SideCard::ELEMENTS - 1)};
    return sides;
}

Ref<Card> readCard(const Xml& element) {
    const Ref<Card> card = platform::make<Card>();
    card->cid = element.intAttribute("id");
    card->type = element.intAttribute("t");
    card->genderInfo = element.intAttribute("g");
    card->weightInfo = element.numberAttribute("w");
    card->sizeInfo = element.numberAttribute("s");
    card->rarity = element.intAttribute("r");
    card->unique = element.intAttribute("u");
    card->evolution = element.intAttribute("e");
    card->evolutionPrice = element.intAttribute("pre");
    card->nEvol = element.intAttribute("ne");
    card->timeEvol = element.intAttribute("te");
    // Each level adds one entry to all three vectors, which keeps their indexes in step.
    for (const Xml& level : element.children("ug")) {
        card->tabUpgradesSideCard.push_back(readSides(level));
        card->prices.push_back(level.intAttribute("pr"));
        card->timeUpgrades.push_back(level.intAttribute("teu"));
    }
    return card;
}

} // namespace

CardDefinitions::CardDefinitions(const Xml& document) {
    for (const Xml& element : document.children("card")) {
        const Ref<Card> card = readCard(element);
        // A repeated id replaces the earlier card.
        _cards[card->cid] = card;
    }
    for (const auto& [cid, card] : _cards) {
        const Card& last = lastOfChain(card);
        // A last card whose first level is number 4 and which has 3 levels ends the chain at 4 + 3
        // - 1 = 6.
        card->maxUpgrade = last.nEvol + last.levelCount() - 1;
    }
}

Ref<Card> CardDefinitions::find(int cid) const {
    const auto found = _cards.find(cid);
    return found == _cards.end() ? nullptr : found->second;
}

Cards CardDefinitions::all() const {
    Cards cards;
    for (const auto& [cid, card] : _cards)
        cards.push_back(card);
    return cards;
}

Cards CardDefinitions::ofClass(int rarityClass, int family) const {
    Cards cards = all();
    // Erases from the local list only. Rarities 3 and 4 both give class 2.
    std::erase_if(cards, [&](const Ref<Card>& card) {
        return card->rarityClass() != rarityClass || (family > 0 && card->genderInfo != family);
    });
    return cards;
}

const Card& CardDefinitions::lastOfChain(const Ref<Card>& first) {
    // The ids met so far. In a loop from 1 to 2 and back, inserting 1 again fails, so the walk
    // stops at card 2.
    std::set<int> seen{first->cid};
    Ref<Card> card = first;
    while (card->evolution != Card::NO_EVOLUTION) {
        const Ref<Card> next = find(card->evolution);
        if (next && seen.insert(next->cid).second) {
            card = next;
            continue;
        }
        platform::report(platform::Problem::BadContent,
                         fmt::format("Cards.xml: card {} cannot evolve into card {}", card->cid, card->evolution));
        // Written into the shared definition, so a later walk through this card ends here without
        // a second report.
        card->evolution = Card::NO_EVOLUTION;
    }
    // The reference outlives the local pointer because `_cards` still owns the card.
    return *card;
}

} // namespace rules
