#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/ShopItemVo.h"

namespace game {

enum class PurchaseKind { Booster, Pack, WeekCrate, WeekCard };

/// The shop's offers and card purchases.
struct ShopEvent : BasicEvent {
    static constexpr EventType<> GET_SHOP_ITEMS{"getShopItems"};
    static constexpr EventType<ShopItems> SEND_SHOP_ITEMS{"sendShopItems"};
    /// The card, null when there is none, and its price in currency 2.
    static constexpr EventType<Ref<Card>, int> SEND_WEEK_CARD{"sendWeekCard"};
    /// The picture, the price and its currency.
    static constexpr EventType<std::string, int, int> SEND_WEEK_PROMO{"sendWeekPromo"};

    /// The item's id and kind; booster 0 is the starter deck.
    static constexpr EventType<int, PurchaseKind> BUY_CARDS{"buyCards"};
    static constexpr EventType<int, PurchaseKind> BUY_WEEK_CARD{"buyWeekCard"};
    static constexpr EventType<int, PurchaseKind> BUY_WEEK_PROMO{"buyWeekPromo"};
    /// The cards, or none when refused, and where they came from.
    static constexpr EventType<std::optional<Cards>, std::string> CARDS_BUY{"cardsBuy"};
    static constexpr EventType<bool> WEEK_CARD_BUY{"weekCardBuy"};
    /// The currency that was short, 1 or 2; 0 when unknown.
    static constexpr EventType<int> NOT_ENOUGH_CREDITS{"notEnoughCredits"};

    /// True repeats the last offer.
    static constexpr EventType<bool> GET_END_PUSH{"getEndPush"};
    /// The kind of offer, then the item, or else the week card and its price.
    static constexpr EventType<std::string, Ref<ShopItemVo>, Ref<Card>, int> SEND_END_PUSH{"sendEndPush"};

    /// Declared for the shop's older protocol; nothing raises them now.
    static constexpr EventType<> GET_SHOP_CARDS{"getShopCards"};
    static constexpr EventType<> SEND_SHOP_CARDS{"sendShopCards"};
    static constexpr EventType<> GET_WEEK_CARD{"getWeekCard"};
    static constexpr EventType<> GET_WEEK_PROMO{"getWeekPromo"};

    static void map(CommandMap& commandMap);
};

} // namespace game
