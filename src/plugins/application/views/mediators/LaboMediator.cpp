/*
 * Relays the laboratory screen's requests to the bus and brings the answers back to the screen.
 * Selling or upgrading a card blocks touch on the screen before the request leaves, and the
 * handler of the answer gives it back. Two flags let the first deck and the first delete capacity
 * through and drop later ones, so the card list is filled once and then refreshed by narrower
 * calls.
 */
#include "plugins/application/views/mediators/LaboMediator.h"

#include "core/GpuAssets.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/DeckEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/SwapEvent.h"
#include "plugins/application/commands/laboratory/LaboratoryCommands.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/LaboScreen.h"

namespace game {

void LaboMediator::onRegister() {
    // Frees the two boss atlases if they are loaded. MapMediator::onInitialized asks for them
    // again when either is missing.
    for (const char* atlas : {"boss_male", "boss_female"})
        if (GpuAssets::existTextureAtlas(atlas))
            GpuAssets::removeTextureAtlas(atlas);
    // The screen's events are wired before it initialises, so that requests raised during
    // initialize() have a handler.
    wireScreen();
    view().initialize();
    listen(DeckEvent::SEND_USER_DECK, &LaboMediator::onUserDeck);
    listen(CardEvent::SEND_DELETE_CAPACITY, &LaboMediator::onDeleteCapacity);
    listen(CardEvent::SEND_CARD_INFOS, &LaboMediator::onCardInfos);
    listen(CardEvent::SEND_ALL_CARDS, &LaboMediator::onLibrary);
    listen(DeckEvent::USER_DECK_SETTED, &LaboMediator::onDeckSetted);
    listen(CardEvent::CARD_SACRIFIED, &LaboMediator::onCardSacrified);
    listen(CardEvent::CARD_UPGRADED, &LaboMediator::onCardUpgraded);
}

void LaboMediator::wireScreen() {
    LaboScreen& screen = view();
    screen.addEvent(LaboScreen::DECK_READY, callback(&LaboMediator::askDeck));
    screen.addEvent(LaboScreen::VIEW_READY_APP, callback(&LaboMediator::viewReady));
    screen.addEvent(LaboScreen::GET_CARD_INFOS, callback(&LaboMediator::getCardInfos));
    screen.addEvent(LaboScreen::SET_USER_DECK, callback(&LaboMediator::setUserDeck));
    screen.addEvent(LaboScreen::GET_LIBRARY, callback(&LaboMediator::getLibrary));
    screen.addEvent(DeckCardInfosPopup::SACRIFICE_CARD, callback(&LaboMediator::sacrificeCard));
    screen.addEvent(DeckCardInfosPopup::UPGRADE_CARD, callback(&LaboMediator::upgradeCard));
    screen.addEvent(DeckCardInfosPopup::ASK_CANCEL_SWAP, callback(&LaboMediator::askCancelSwap));
    screen.addEvent(LaboScreen::REFUSE_SWAP, callback(&LaboMediator::refuseSwap));
}

void LaboMediator::onRemove() {
    unlistenAll();
    view().destroy();
}

void LaboMediator::askDeck() {
    dispatch(DeckEvent::GET_USER_DECK);
}

void LaboMediator::viewReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::LABO));
}

void LaboMediator::getCardInfos(const std::string& uid) {
    dispatch(CardEvent::GET_CARD_INFOS, uid);
}

void LaboMediator::setUserDeck(const std::vector<std::string>& uids) {
    dispatch(DeckEvent::SET_USER_DECK, uids, 0);
}

void LaboMediator::getLibrary() {
    showSimpleLoading();
    dispatch(CardEvent::GET_LIBRARY);
}

void LaboMediator::sacrificeCard(const Ref<Card>& card) {
    // Touch stays blocked until onCardSacrified, so the player cannot start a second action on the
    // card in the meantime.
    view().setTouchable(false);
    dispatch(CardEvent::SACRIFICE_CARD, card->id);
}

/// An end runs in the background: its answer refreshes the screen later.
void LaboMediator::upgradeCard(const DeckCardInfosPopup::Upgrade& upgrade) {
    view().setTouchable(false);
    // END_UPGRADE and END_EVOLVE give the screen back right after the dispatch; other types keep
    // it blocked, with the loading display, until onCardUpgraded.
    const bool isEnd =
        upgrade.type == UpgradeCardCommand::END_UPGRADE || upgrade.type == UpgradeCardCommand::END_EVOLVE;
    if (isEnd) {
        dispatch(CardEvent::UPGRADE_CARD, upgrade.type, upgrade.card->id);
        view().setTouchable(true);
        hideLoading();
        return;
    }
    showLoading();
    dispatch(CardEvent::UPGRADE_CARD, upgrade.type, upgrade.card->id);
}

// The question goes back to the screen without touching the bus; only a refusal, through
// refuseSwap, sends a request.
void LaboMediator::askCancelSwap(const Ref<Card>& card) {
    view().askCancelSwap(card);
}

void LaboMediator::refuseSwap(const std::string& uid) {
    // Registered before the dispatch, in case the result arrives during it, and for one result
    // only, since each refusal registers again.
    listenOnce(SwapEvent::REFUSE_SWAP_RESULT, &LaboMediator::onSwapRefused);
    dispatch(SwapEvent::REFUSE_SWAP, uid);
}

void LaboMediator::onSwapRefused() {
    view().refreshDeck();
}

void LaboMediator::onUserDeck(const Cards&) {
    // Only the first deck goes further. Later ones return here, so the capacity is not asked for
    // again and the card list is not rebuilt.
    if (std::exchange(_hasDeck, true))
        return;
    dispatch(CardEvent::GET_DELETE_CAPACITY);
    MyUserModel& user = inject<MyUserModel>();
    // The player's cards may not be set yet. An empty list is created in the model so that the
    // dereference below is valid and the screen shows no cards.
    if (!user.cards)
        user.cards.emplace();
    view().showUserCards(*user.cards);
}

void LaboMediator::onDeleteCapacity(bool capacity) {
    // Only the first answer is taken. After that the value follows the sales, through
    // onCardSacrified.
    if (!std::exchange(_hasCapacity, true))
        view().deleteCapacity = capacity;
}

void LaboMediator::onCardInfos(const Ref<Card>& card, const SoldPrice& price, const Ref<Card>& evolveCard,
                               int priceEvolve) {
    view().showCardInfos(card, price, evolveCard, priceEvolve);
}

void LaboMediator::onLibrary(const LibraryCards& cards) {
    view().showLibrary(cards);
}

void LaboMediator::onDeckSetted() {
    view().setTouchable(true);
    hideLoading();
    view().refreshDeck();
}

void LaboMediator::onCardSacrified(bool sold, const std::string& uid, bool canSellMore) {
    view().setTouchable(true);
    hideLoading();
    // The capacity is updated whether or not the sale went through, but the card leaves the screen
    // only when sold is true.
    view().deleteCapacity = canSellMore;
    if (sold)
        view().sacrificeCard(uid);
}

void LaboMediator::onCardUpgraded(const Ref<Card>& card) {
    view().setTouchable(true);
    hideLoading();
    view().updateCard(card);
    // Asks for the card's details again after the upgrade; the answer reaches onCardInfos, which
    // shows the new prices and evolution.
    dispatch(CardEvent::GET_CARD_INFOS, card->id);
}

} // namespace game
