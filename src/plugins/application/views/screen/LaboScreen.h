/*
 * Declares the laboratory screen together with the interface through which the tutorial drives it.
 * Requests leave as the typed events below, and data comes in through the public methods,
 * showUserCards() being the one that gives the grids their cards. The widgets exist only once
 * _buildView() has run, so they are null before it.
 */
#pragma once

#include "plugins/application/model/vo/LibraryCard.h"
#include "plugins/application/model/vo/SoldPrice.h"
#include "plugins/application/views/popup/labo/DeckCardInfosPopup.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "utils/views/StNavigationView.h"

namespace utils {
class BasicStUI;
}

namespace game {

class BtnLabo;
class UICard;
class UILaboUserCards;
class UILibrary;

/// The laboratory: three tabs for the deck, the whole collection and the library. A tap on a card moves it in or out
/// of the deck, and its Upgrade button opens the card's action popup. Every request goes through the mediator.
class LaboScreen : public StNavigationView, public FTULaboTarget {
public:
    // Raised when the last tab has landed, just before VIEW_READY_APP; the cards may not have
    // arrived by then.
    static constexpr EventType<> DECK_READY{"LaboScreen.DECK_READY"};
    static constexpr EventType<> VIEW_READY_APP{"EventApplication.viewReady"};
    static constexpr EventType<std::string> GET_CARD_INFOS{"getCardInfos"};
    // Carries the whole deck as it stands after the tap, not just the card that changed.
    static constexpr EventType<std::vector<std::string>> SET_USER_DECK{"DeckEvent.SetUserDeck"};
    static constexpr EventType<> GET_LIBRARY{"getLibrary"};
    static constexpr EventType<std::string> REFUSE_SWAP{"refuseSwap"};

    LaboScreen();

    BasicStView& show() override;
    BasicStView& hide() override;

    // The list is held by address and read again on each refresh, so it must outlive its use here.
    void showUserCards(Cards& cards);
    void showCardInfos(const Ref<Card>& card, const SoldPrice& price, const Ref<Card>& evolveCard = nullptr,
                       int priceEvolve = 0);
    void showLibrary(const LibraryCards& cards);
    void updateCard(const Ref<Card>& card);
    void refreshDeck();
    void sacrificeCard(const std::string& uid);
    void askCancelSwap(const Ref<Card>& card);
    void setDeckHandler(const Ref<Card>& card) override;
    void selectCard(const std::string& uid) override;
    void _onClickLabo(const Ref<BtnLabo>& button);
    void alertAlreadyExist();

    // Read when the popup is made or updated; a change while it is open shows at the next
    // showCardInfos().
    bool deleteCapacity = false;

    // For the tutorial.
    Ref<BtnLabo> btnDeck;
    Ref<BtnLabo> btnCollection;
    Ref<BtnLabo> btnLibrary;
    Ref<Sprite> buttonContainer;
    Ref<UILaboUserCards> uiDeckCards;
    Ref<UILaboUserCards> uiUserCards;
    Ref<UILibrary> uiLibrary;
    /// The open action popup, or null.
    Ref<DeckCardInfosPopup> popupDeckInfos;
    // A negative index means the first fitting card among the first six; null if there is none.
    Ref<UICard> getWhiteCard(int index = -1) const override;
    Ref<UICard> getGreenCard(int index = -1) const override;
    Ref<UICard> getUICard(int index, const std::string& frame = "Green") const override;

    // What the tutorial asks besides, as it names it.
    Ref<Node> ftuControl(const std::string& name) override;
    Cards gridCards() override;
    void openCollection() override;
    void hookCollection(Callback<> onSelect) override;
    void unhookCollection() override;
    Ref<BtnBuilder> getUpgradeBtn(int index) override;
    Ref<BtnBuilder> createButtonUpgradeForFtu(const Ref<BtnBuilder>& base, Callback<> onPress) override;
    Ref<Card> popupCard() override;
    void popupActiveOnly(const std::string& control) override;
    void closePopup() override;
    std::optional<Rect> popupControlBounds(const std::string& control) override;
    void hookPopupUpgrade(Callback<> onPress) override;
    Ref<Node> shownPopup() override;
    bool deckShown() const override;
    void leaveRoomForHost(double left, double right) override;

protected:
    void _buildView() override;
    void tearDown() override;

private:
    void buildTabs();
    void buildGrids();
    void dropTabs();
    void onTabsLanded();
    void onTabsGone();
    void fillGrids();
    void showTab();
    void unlockTabs() { _tabLocked = false; }
    void onPopupClosed();
    void openLibraryCard(const LibraryCard& card, bool used);
    void cancelSwap(const std::string& uid);
    void closeQuestion();
    Ref<UICard> cardCopy(int index, bool inDeck) const;
    double tabHeight() const;

    // Decides which panel showTab() shows and which grid returns when the popup closes.
    Ref<BtnLabo> _selected;
    bool _tabLocked = false;
    // True from show() until the cards arrive, while the loading sign is up.
    bool _loading = false;
    // Not owned; null until showUserCards(), and tested before each use that may come earlier.
    Cards* _cards = nullptr;
    // The part of `_cards` with `isTeam` set, rebuilt by fillGrids() and refreshDeck().
    Cards _deckCards;
    Ref<Popup> _question;
};

} // namespace game
