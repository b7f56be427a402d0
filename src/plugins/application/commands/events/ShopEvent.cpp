/*
 * Connects the shop's requests to their commands.
 */
#include "plugins/application/commands/events/ShopEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/shop/GetEndPushCommand.h"
#include "plugins/application/commands/shop/ShopCommands.h"

namespace game {

void ShopEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetShopItemsCommand>(GET_SHOP_ITEMS);
    // The three purchase events share this command and the same payload, an id and a PurchaseKind;
    // the kind tells the purchases apart.
    commandMap.mapEvent<BuyCardsCommand>(BUY_CARDS);
    commandMap.mapEvent<BuyCardsCommand>(BUY_WEEK_CARD);
    commandMap.mapEvent<BuyCardsCommand>(BUY_WEEK_PROMO);
    commandMap.mapEvent<GetEndPushCommand>(GET_END_PUSH);
}

} // namespace game
