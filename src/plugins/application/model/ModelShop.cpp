/*
 * Turns the server's records into the shop's catalogue and looks items up in it. Boosters and
 * packs share one list and are told apart by type, while crates have their own list and point to
 * an item of the first. The week's card and crate are kept as single values, each replaced by the
 * next read.
 */
#include "plugins/application/model/ModelShop.h"

#include "rules/CardDefinitions.h"

namespace game {
namespace {

constexpr int PACKS_IN_CRATE = 3;
constexpr int BOOSTERS_IN_CRATE = 4;

} // namespace

Ref<MobileCrateVo> ModelShop::getMobileCrateById(int id) const {
    for (const Ref<MobileCrateVo>& crate : mobileCrates)
        if (crate->id == id)
            return crate;
    return nullptr;
}

void ModelShop::readBoosters(const Value& records, const CardDefinitions& definitions) {
    // Discards packs too, so they have to be read again after this. The list counts as set even
    // when there are no records.
    items.emplace();
    for (const Value& record : records.items())
        items->push_back(ShopItemVo::readBooster(record, definitions));
}

void ModelShop::readPacks(const Value& records, const CardDefinitions& definitions) {
    if (!items)
        items.emplace();
    // Old packs go first, so reading packs twice doesn't double them; boosters stay.
    std::erase_if(*items, [](const Ref<ShopItemVo>& item) { return item->type == ShopItemVo::PACK; });
    for (const Value& record : records.items())
        items->push_back(ShopItemVo::readPack(record, definitions));
}

void ModelShop::readCrates(const Value& records) {
    mobileCrates.clear();
    for (const Value& record : records.items()) {
        // The local Ref shares the object with the list, so filling it in below fills the listed
        // crate.
        const Ref<MobileCrateVo> crate = mobileCrates.emplace_back(make<MobileCrateVo>());
        crate->id = record["id"].toInt();
        crate->credit_1 = record["credit_1"].toInt();
        crate->credit_2 = record["credit_2"].toInt();
        crate->packs = numberedIds(record, "p", PACKS_IN_CRATE);
        crate->boosters = numberedIds(record, "b", BOOSTERS_IN_CRATE);
        // The first pack takes precedence over the first booster. The lookup searches the items
        // read so far, so an id that isn't among them gives null.
        if (record["p1"].truthy())
            crate->itemBase = getPackById(record["p1"].toInt());
        else if (record["b1"].truthy())
            crate->itemBase = getBoosterById(record["b1"].toInt());
    }
}

void ModelShop::readWeekCard(const Value& record, const CardDefinitions& definitions) {
    weekCard = definitions.find(record["cid"].toInt());
    priceWeekCard = record["credit_2"].toInt();
}

void ModelShop::readWeekCrate(const Value& record) {
    weekPromo = record["image"].toText();
    // Currency 1 wins when both prices are set. With no credit_1 and a credit_2 of 30, the type is
    // 2 and the price 30.
    typeCurrencyPromo = record["credit_1"].truthy() ? 1 : 2;
    priceWeekPromo = record[typeCurrencyPromo == 1 ? "credit_1" : "credit_2"].toInt();
}

// Id and type must both match, so a booster and a pack may share an id.
Ref<ShopItemVo> ModelShop::findItem(int id, int type) const {
    for (const Ref<ShopItemVo>& item : items.value_or(ShopItems{}))
        if (item->id == id && item->type == type)
            return item;
    return nullptr;
}

} // namespace game
