// The shop's catalogue and its card purchases. The server takes the price and picks the cards; these only pass on what
// it gives, and count it.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/ShopEvent.h"

namespace game {

/// Hands the catalogue to the shop screen, as the static data left it.
class GetShopItemsCommand : public SimpleCommand {
public:
    void execute();
};

/// Buys a booster, a pack, the week card or the week crate, or fetches the starter deck (booster 0).
class BuyCardsCommand : public AMFCommand {
public:
    void execute(int id, PurchaseKind kind);

    /// "booster3", "pack12".
    static std::string origin(int id, PurchaseKind kind);

private:
    void buyItem();
    void onItemBought(const Value& answer);
    void reportItem(int cardCount) const;
    Ref<ShopItemVo> item() const;
    int itemCurrency() const;
    void fetchStarterDeck();
    void onDecks(const Value& answer);
    void onDefaultDeck(const Value& answer);
    void buyWeekCard();
    void onWeekCard(const Value& answer);
    void buyWeekCrate();
    void onWeekCrate(const Value& answer);
    /// A failed call frees whoever waits, as a refusal without the shortage would.
    void onFailed();
    Cards definitionsOf(const Value& entries, bool bareIds) const;

    int _id = 0;
    PurchaseKind _kind = PurchaseKind::Booster;
};

} // namespace game
