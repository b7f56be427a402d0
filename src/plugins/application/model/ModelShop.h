#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/MobileCrateVo.h"

namespace game {

/// The shop's catalogue, as the static data give it.
class ModelShop : public Actor {
public:
    /// Each is null when there is none.
    Ref<ShopItemVo> getBoosterById(int id) const { return findItem(id, ShopItemVo::BOOSTER); }
    Ref<ShopItemVo> getPackById(int id) const { return findItem(id, ShopItemVo::PACK); }
    Ref<MobileCrateVo> getMobileCrateById(int id) const;

    // Each takes records of the server. Boosters replace the items and packs join them, so boosters come first;
    // crates name both, so they come last.
    void readBoosters(const Value& records, const CardDefinitions& definitions);
    void readPacks(const Value& records, const CardDefinitions& definitions);
    void readCrates(const Value& records);
    void readWeekCard(const Value& record, const CardDefinitions& definitions);
    void readWeekCrate(const Value& record);

    std::optional<ShopItems> items;
    Ref<Card> weekCard;
    int priceWeekCard = 0; ///< in currency 2
    std::string weekPromo; ///< the picture of the week crate
    int priceWeekPromo = 0;
    int typeCurrencyPromo = 0;
    /// The kind of the last end-of-game offer, and the last pack offered.
    std::string lastPush;
    Ref<ShopItemVo> lastPack;
    std::vector<Ref<MobileCrateVo>> mobileCrates;

private:
    Ref<ShopItemVo> findItem(int id, int type) const;
};

} // namespace game
