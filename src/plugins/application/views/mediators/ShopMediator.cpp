/*
 * Carries requests from the shop screen to the command bus and the answers back to the screen. The
 * screen's READY event asks for the items, and its buy events raise the loading overlay before the
 * purchase is dispatched. Here the overlay comes down only in the handlers of CARDS_BUY and
 * WEEK_CARD_BUY, so a purchase has to end in one of these answers, whether it succeeds or not.
 */
#include "plugins/application/views/mediators/ShopMediator.h"

#include "core/GpuAssets.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/ShopScreen.h"

namespace game {

void ShopMediator::onRegister() {
    // The boss dialog's pictures are large, and the shop does not show them.
    GpuAssets::removeTextureAtlas("boss_male");
    GpuAssets::removeTextureAtlas("boss_female");
    view().addEvent(ShopScreen::READY, callback(&ShopMediator::onReady));
    view().addEvent(ShopScreen::SHOWN, callback(&ShopMediator::onShown));
    view().addEvent(ShopScreen::BUY_CARDS, callback(&ShopMediator::buyCards));
    view().addEvent(ShopScreen::BUY_WEEK_CARD, callback(&ShopMediator::buyWeekCard));
    view().addEvent(ShopScreen::BUY_WEEK_PROMO, callback(&ShopMediator::buyWeekPromo));
    view().addEvent(ShopScreen::SHARE, callback(&ShopMediator::share));
    listen(ShopEvent::SEND_SHOP_ITEMS, &ShopMediator::onItems);
    listen(ShopEvent::SEND_WEEK_CARD, &ShopMediator::onWeekCard);
    listen(ShopEvent::CARDS_BUY, &ShopMediator::onCardsBought);
    listen(ShopEvent::WEEK_CARD_BUY, &ShopMediator::onWeekCardBought);
    // Comes last, because the screen may report READY from inside it, and the items may be
    // answered just as quickly; by now both sides are listened to.
    view().initialize();
}

void ShopMediator::onRemove() {
    view().destroy();
}

void ShopMediator::onReady() {
    dispatch(ShopEvent::GET_SHOP_ITEMS);
}

void ShopMediator::onShown() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::SHOP));
}

void ShopMediator::buyCards(const Ref<ShopItemVo>& item) {
    showLoading();
    // The type decides the kind of purchase: PACK is bought as a pack, every other type as a
    // booster.
    dispatch(ShopEvent::BUY_CARDS, item->id,
             item->type == ShopItemVo::PACK ? PurchaseKind::Pack : PurchaseKind::Booster);
}

void ShopMediator::buyWeekCard() {
    showLoading();
    // The week card has no item to take an id from, so the purchase kind says what is bought.
    dispatch(ShopEvent::BUY_WEEK_CARD, 0, PurchaseKind::WeekCard);
}

void ShopMediator::buyWeekPromo() {
    showLoading();
    dispatch(ShopEvent::BUY_WEEK_PROMO, 0, PurchaseKind::WeekCrate);
}

void ShopMediator::share(const WhiskoraShareVO& post) {
    dispatch(FacebookEvent::SHARE, post, Callback<Value>{}, true);
}

void ShopMediator::onItems(const ShopItems& items) {
    view().drawItems(items);
}

void ShopMediator::onWeekCard(const Ref<Card>& card, int price) {
    view().drawWeekCard(card, price);
}

void ShopMediator::onCardsBought(const std::optional<Cards>& cards, const std::string&) {
    // The optional goes to the screen as it came, so the screen has to deal with an answer without
    // cards. The overlay goes only after the screen has been updated.
    view().showBoughtCards(cards);
    hideLoading();
}

void ShopMediator::onWeekCardBought(bool bought) {
    view().showWeekCard(bought);
    hideLoading();
}

} // namespace game
