#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/DataChange.h"
#include "plugins/application/model/vo/Deck.h"
#include "plugins/application/model/vo/SoldPrice.h"
#include "rules/CardDefinitions.h"

#include <deque>
#include <map>

namespace platform {
class Texture;
}

namespace game {

/// What is the same for every player: card definitions, sale prices, deck limits and duel bonuses.
class ModelData : public Actor {
public:
    /// `index` is the rarity class less 1. A price that the server did not give is 0.
    SoldPrice getSoldPrice(int type, int index) const;
    /// Null when there is none.
    Ref<BonusVo> getBonusById(int id) const;
    /// Unlocks the bonuses that a player at this boss may use, and locks the others.
    void updateBonuses(int boss);
    std::optional<DeckLimitVo> getDeckLimit(int rank) const;

    /// Registers the player's social picture as the texture "useravatar" once it has come, and says so on the bus.
    void loadUserPicture(const std::string& fbuid);

    CardDefinitions cards;
    /// Changes to the player's data; the first is being sent.
    std::deque<DataChange> userDatas;
    /// By card type, then by rarity class.
    std::vector<std::vector<SoldPrice>> soldPrices;
    std::map<int, DeckLimitVo> deckLimits;
    /// By unlock level; empty until loaded.
    Bonuses bonuses;

private:
    void onUserPicture(const std::string& fbuid, const Ref<Texture>& picture);
};

} // namespace game
