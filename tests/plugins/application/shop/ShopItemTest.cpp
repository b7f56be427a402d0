/*
 * Checks which rarity, price and currency are read from shop data, with one table row for each
 * input and its expected results.
 */
#include "platform/data/Json.h"
#include "plugins/application/model/vo/MobileCrateVo.h"
#include "rules/CardDefinitions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The digit in the key decides, not the count behind it: cr1 with 3 gives rarity 1, cr3 beside cr5
// gives 3, and a record with only an er key gives 0.
TEST(ShopItem, ABoosterTakesTheRarityOfItsFirstCreatureCount) {
    const struct {
        const char* record;
        int rarity;
    } cases[] = {
        {R"({"iid": 2, "cr1": 3})", 1},
        {R"({"iid": 8, "cr3": 1, "cr5": 1})", 3},
        {R"({"iid": 4, "cr5": 1, "er1": 2})", 5},
        {R"({"iid": 9, "er2": 3})", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ShopItemVo::readBooster(*decodeJson(each.record), {})->rarity(), each.rarity) << each.record;
}

// At 0/0 the item answers type 2 but the crate type 1. At -5/12 the item keeps -5 as its price in
// type 1, while the crate answers type 2.
TEST(ShopItem, AnItemWithoutACurrency1PriceIsPaidInCurrency2ButACrateInCurrency1) {
    const struct {
        int credit1;
        int credit2;
        int price;
        int itemType;
        int crateType;
    } cases[] = {
        {30, 0, 30, 1, 1},
        {0, 12, 12, 2, 2},
        {0, 0, 0, 2, 1},
        {-5, 12, -5, 1, 2},
    };
    for (const auto& each : cases) {
        const ShopItemVo item(1, each.credit1, each.credit2);
        MobileCrateVo crate;
        crate.credit_1 = each.credit1;
        crate.credit_2 = each.credit2;
        EXPECT_EQ(item.getPrice(), each.price) << each.credit1 << "/" << each.credit2;
        EXPECT_EQ(item.getPriceType(), each.itemType) << each.credit1 << "/" << each.credit2;
        EXPECT_EQ(crate.getPriceType(), each.crateType) << each.credit1 << "/" << each.credit2;
    }
}

} // namespace
} // namespace game
