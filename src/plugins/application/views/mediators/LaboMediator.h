/*
 * Declares the link between the laboratory screen and the bus: one group of handlers answers the
 * screen, the other answers the bus, and two flags remember which first answers have already been
 * used.
 */
#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/model/vo/LibraryCard.h"
#include "plugins/application/model/vo/SoldPrice.h"
#include "plugins/application/views/popup/labo/DeckCardInfosPopup.h"

namespace game {

class LaboScreen;

/// Carries the laboratory's requests to the collection's commands, and their answers back to the screen.
class LaboMediator : public MediatorOf<LaboScreen> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    // Called from onRegister ahead of the screen's initialisation.
    void wireScreen();
    void askDeck();
    void viewReady();
    void getCardInfos(const std::string& uid);
    void setUserDeck(const std::vector<std::string>& uids);
    void getLibrary();
    void sacrificeCard(const Ref<Card>& card);
    void upgradeCard(const DeckCardInfosPopup::Upgrade& upgrade);
    void askCancelSwap(const Ref<Card>& card);
    void refuseSwap(const std::string& uid);
    void onSwapRefused();

    void onUserDeck(const Cards& cards);
    void onDeleteCapacity(bool capacity);
    void onCardInfos(const Ref<Card>& card, const SoldPrice& price, const Ref<Card>& evolveCard, int priceEvolve);
    void onLibrary(const LibraryCards& cards);
    void onDeckSetted();
    void onCardSacrified(bool sold, const std::string& uid, bool canSellMore);
    void onCardUpgraded(const Ref<Card>& card);

    // Set by the first deck received; later decks are then ignored.
    bool _hasDeck = false;
    // Set by the first SEND_DELETE_CAPACITY answer; sales change the screen's value without
    // consulting it.
    bool _hasCapacity = false;
};

} // namespace game
