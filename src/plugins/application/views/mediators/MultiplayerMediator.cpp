/*
 * Takes the player from the lobby to a duel. On registration it asks for the player's record,
 * which gives the rank and may bring up the lottery. The screen's request for a deck check then
 * leads either through the bonus shop to the versus screen, or through the deck-not-full popup to
 * the LABO screen. The popup step hands its follow-up over as a callback, so this mediator keeps
 * no state between the steps.
 */
#include "plugins/application/views/mediators/MultiplayerMediator.h"

#include "core/GpuAssets.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/MultiplayerScreen.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

/// From this boss on, a player coming back from a duel is offered the lottery.
constexpr int LOTTERY_FROM_BOSS = 6;

} // namespace

void MultiplayerMediator::onRegister() {
    GpuAssets::removeTextureAtlas("boss_male");
    GpuAssets::removeTextureAtlas("boss_female");
    // Listening comes before asking, so an answer given from inside the dispatch is not lost.
    // Since it listens once, a record sent later neither changes the rank nor offers the lottery
    // again.
    listenOnce(WhiskoraUserEvent::SEND_USER_INFOS, &MultiplayerMediator::onUserInfos);
    dispatch(WhiskoraUserEvent::GET_USER_INFOS);
    view().addEvent(MultiplayerScreen::CHECK_DECK, callback(&MultiplayerMediator::checkDeck));
    view().addEvent(MultiplayerScreen::VIEW_READY_FOR_MEDIATOR, callback(&MultiplayerMediator::onViewReady));
    view().initialize();
}

void MultiplayerMediator::onRemove() {
    view().destroy();
}

void MultiplayerMediator::onUserInfos(const Ref<MyUserVo>& player, int, const Users&) {
    view().setRank(player->rank);
    // All three must hold: boss 6 with one token after END_GAME gets the offer, while boss 5, no
    // tokens or any other previous screen gets none.
    if (player->currentBoss >= LOTTERY_FROM_BOSS && player->lotteryTokens > 0 &&
        ModelNavigation::PREV_SCREEN == Screens::END_GAME)
        dispatch(LotteryEvent::SHOW_LOTTERY_POPUP);
}

void MultiplayerMediator::onViewReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::MULTIPLAYER));
}

void MultiplayerMediator::checkDeck() {
    const Value deck = EncryptedStorage::getInstance().getData("deck");
    // The length must match exactly, so a longer deck is refused like a shorter one, and a stored
    // value that is not a list counts as not full.
    if (!deck.isList() || static_cast<int>(deck.size()) != Config::deckLength())
        return openDeckNotFull();
    // The bonus shop calls back at once for a player who cannot use bonuses yet.
    dispatch(GameLBEvent::SHOW_BONUS_POPUP, Ref<Container>(view().popupContainer),
             callback(&MultiplayerMediator::launchDuel));
}

void MultiplayerMediator::launchDuel() {
    dispatch(EventApplication::HIDE_HEADER);
    dispatch(EventApplication::CHANGE_VIEW, std::string(Screens::VERSUS), std::string());
}

void MultiplayerMediator::openDeckNotFull() {
    const NavigationMap::PopupEntry* entry = ApplicationNav::getInstance().map->getPopup(DECK_NOT_FULL_POPUP);
    if (!entry) {
        // Without the popup the player still ends up where closing it would have led.
        Log::e("the deck-not-full popup is not registered", this);
        return goToLabo();
    }
    const Ref<Popup> popup = entry->popup(view().popupContainer);
    // Set before the popup is handed over, so that no close can come before it.
    popup->onClose = callback(&MultiplayerMediator::goToLabo);
    PopupManager::getInstance().addPopup(popup);
}

void MultiplayerMediator::goToLabo() {
    dispatch(EventApplication::CHANGE_VIEW, std::string(Screens::LABO), std::string());
}

} // namespace game
