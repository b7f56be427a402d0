/*
 * Reads the card and campaign archives of the content folder and parses them into one catalogue,
 * handed back only after two checks on what new accounts and duels rest on. When neither archive
 * can be read, the failure names the cards' error alone.
 */
#include "server/Catalogue.h"

#include "platform/data/Archive.h"
#include "platform/storage/Folders.h"

#include <algorithm>

namespace server {

Result<Catalogue> Catalogue::load() {
    const auto cardsFile = Folders::content() / "xml/Cards.bin";
    const auto campaignFile = Folders::content() / "xml/maps_boss.bin";
    const auto cards = Archive::read(cardsFile);
    const auto campaign = Archive::read(campaignFile);
    if (!cards || !campaign)
        return Failure{cards ? campaign.error() : cards.error()};

    Catalogue catalogue{CardDefinitions(cards->xml("Cards.xml")),
                        Campaign(campaign->xml("maps.xml"), campaign->xml("boss.xml"))};
    // One missing starter id is enough to fail the load.
    if (!std::ranges::all_of(STARTER_DECK, [&](int cid) { return catalogue.cards.find(cid) != nullptr; })) {
        return Failure{cardsFile.string() + ": the starter cards are missing"};
    }
    if (catalogue.campaign.bosses().empty())
        return Failure{campaignFile.string() + ": there are no bosses"};
    return catalogue;
}

} // namespace server
