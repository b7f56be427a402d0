/*
 * Runs the laboratory as three tabs over two card grids and a library, all built up front and
 * shown one at a time. Once the build has raised CAN_SHOW, show() puts up the loading sign and
 * drops the tabs in; the cards come separately through showUserCards(), which keeps a pointer to
 * the caller's list and fills the grids after a short delay. Both grids report to the same
 * handlers and requests go out as events, while updateCard(), refreshDeck() and sacrificeCard()
 * bring the grids and the deck label back in line. `_selected` decides which panel is visible,
 * also around the card popup.
 */
#include "plugins/application/views/screen/LaboScreen.h"

#include "fw/tools/insights/InsightEventCodes.h"
#include "fw/tools/insights/TrackerManager.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/popup/labo/LibraryCardInfosPopup.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/labo/BtnLabo.h"
#include "plugins/application/views/screen/ui/labo/UILaboUserCards.h"
#include "plugins/application/views/screen/ui/labo/UILibrary.h"
#include "utils/Toolkit.h"
#include "utils/popup/PopupManager.h"
#include "utils/popup/SimplePopup.h"
#include "utils/popup/YesNoPopup.h"

#include <algorithm>

namespace game {
namespace {

constexpr double DROP_SECONDS = 0.3;
// Each tab starts this much after the one before: with drops of 0.3 the three land at 0.3, 0.4 and
// 0.5 seconds.
constexpr double DROP_STAGGER = 0.1;
constexpr double LEAVE_SECONDS = 0.5;
constexpr double TAB_LOCK_SECONDS = 0.3;
constexpr double FILL_DELAY = 0.2;
constexpr double LIBRARY_DELAY = 0.3;
// Serves the deck tab's label alone, as the total after the slash; setDeckHandler() does not
// consult it.
constexpr int DECK_SIZE_SHOWN = 9;

} // namespace

LaboScreen::LaboScreen() : StNavigationView(Screens::LABO) {
    useAtlas("labo");
    useNoTransitions();
    // The screen asks to be shown itself, at the end of its build: once, or each visit would load the cards twice.
    autoShow = false;
}

// The deck tab stands for all three; zero until buildTabs() has made it.
double LaboScreen::tabHeight() const {
    return btnDeck ? btnDeck->height() : 0;
}

void LaboScreen::_buildView() {
    const NavigationAlign& align = navigationAlign();
    setPosition(align.navigationX, align.contentTop);
    // The tabs come first because buildGrids() takes its top edge from their height.
    buildTabs();
    buildGrids();
    callEvent(CAN_SHOW);
}

void LaboScreen::buildTabs() {
    buttonContainer = addSprite(this);
    buttonContainer->setName("buttonContainer");
    // Pointers to members let both loops go over the same three tabs: the first makes them and
    // adds up their widths, the second can place them only once that total is known.
    const struct {
        Ref<BtnLabo> LaboScreen::*member;
        const char* icon;
        const char* label;
    } tabs[] = {{&LaboScreen::btnDeck, "Deck", "LAB_DECK_BTN"},
                {&LaboScreen::btnCollection, "Collection", "LAB_COLLECTION_BTN"},
                {&LaboScreen::btnLibrary, "Bibliotheque", "LAB_LIBRARY_BTN"}};
    double total = 0;
    for (const auto& tab : tabs) {
        const auto button = this->*tab.member = own<BtnLabo>(addSprite(buttonContainer), tab.icon, tab.label);
        button->addEvent(BtnLabo::SELECT, callback(&LaboScreen::_onClickLabo));
        total += button->width();
    }
    // Spread over the grid's width, which grows on a wide stage, leaving the scroll bar's lane.
    const NavigationAlign& align = navigationAlign();
    const double row = stageWidth() - 2 * align.navigationX - align.gutter;
    // Three tabs have two gaps between them, so the spare width is halved: a row of 600 with tabs
    // of 480 in all gives gaps of 60. The gap never falls below the gutter, even if the tabs then
    // run past the row.
    const double gap = std::max(align.gutter, (row - total) / 2);
    double x = 0;
    for (const auto& tab : tabs) {
        const Ref<BtnLabo>& button = this->*tab.member;
        // The view itself sits at contentTop, so taking that off along with the button's height
        // puts the tab just above the top edge of the view's parent, from where dropTabs() brings
        // it to y 0.
        button->move(x, -button->height() - align.contentTop);
        button->defaultPosition = {x, 0};
        x += button->width() + gap;
    }
    // Set directly and not through _onClickLabo(), which would start the tab lock and show a grid
    // that has no cards yet.
    btnDeck->select();
    _selected = btnDeck;
}

void LaboScreen::buildGrids() {
    const double top = tabHeight() + navigationAlign().gutter;
    uiDeckCards = own<UILaboUserCards>(addAt(this, make<ScrollContainer>(), 0, top), top);
    uiUserCards = own<UILaboUserCards>(addAt(this, make<ScrollContainer>(), 0, top), top);
    uiLibrary = own<UILibrary>(addSprite(this, 0, top), top);
    // Both grids raise the same events to the same handlers, so a card is treated alike whichever
    // tab it was tapped in.
    for (const Ref<UILaboUserCards>& grid : {uiDeckCards, uiUserCards}) {
        grid->initialize();
        grid->addEvent(UILaboUserCards::SELECT, callback(&LaboScreen::selectCard));
        grid->addEvent(UILaboUserCards::SET_USER_DECK, callback(&LaboScreen::setDeckHandler));
    }
    uiLibrary->initialize();
    uiLibrary->addEvent(UILibrary::GET_COLLECTION_CARD_INFOS, callback(&LaboScreen::openLibraryCard));
}

// Returns while the tabs are still dropping; showComplete() comes from onTabsLanded(). `_loading`
// stays true until showUserCards() brings the cards, and hide() and tearDown() read it to know
// whether the loading sign must come down.
BasicStView& LaboScreen::show() {
    setVisible(true);
    _loading = true;
    showSimpleLoading();
    dropTabs();
    return *this;
}

void LaboScreen::dropTabs() {
    double delay = 0;
    for (const Ref<BtnLabo>& button : {btnDeck, btnCollection, btnLibrary}) {
        Tween& drop = tween(button->ui, DROP_SECONDS).to(prop::y, 0).delay(delay).ease(Ease::OutBack);
        // The library tab starts last and the drops are equally long, so its landing means that
        // all three are in place.
        if (button == btnLibrary)
            drop.onComplete(callback(&LaboScreen::onTabsLanded));
        delay += DROP_STAGGER;
    }
}

void LaboScreen::onTabsLanded() {
    // Completion is reported before the two events, so their listeners find a view that already
    // counts as shown.
    showComplete();
    callEvent(DECK_READY);
    callEvent(VIEW_READY_APP);
}

BasicStView& LaboScreen::hide() {
    for (const Ref<BtnLabo>& button : {btnDeck, btnCollection, btnLibrary}) {
        // A drop may still be running; left alone it would go on moving the tab, and its end would
        // report the view as shown while it is leaving.
        displayClock().removeTweens(button->ui);
        Tween& leave = tween(button->ui, LEAVE_SECONDS)
                           .to(prop::x, -stageWidth())
                           .delay(button == btnLibrary ? 0.1 : 0)
                           .ease(Ease::In);
        // The library tab leaves 0.1 seconds behind the others, so its tween ends last, at 0.6,
        // and completes the hide.
        if (button == btnLibrary)
            leave.onComplete(callback(&LaboScreen::onTabsGone));
    }
    if (_loading)
        hideSimpleLoading();
    uiDeckCards->hide();
    uiUserCards->hide();
    uiLibrary->hide();
    return *this;
}

void LaboScreen::onTabsGone() {
    hideComplete();
}

void LaboScreen::showUserCards(Cards& cards) {
    // The address of the caller's list is kept, not a copy: the list must live as long as this
    // screen may still refresh from it.
    _cards = &cards;
    _loading = false;
    const auto inDeck = std::ranges::count_if(cards, [](const Ref<Card>& card) { return card->isTeam; });
    UILaboUserCards::nCardsInDeck = static_cast<int>(inDeck);
    // With seven cards in the deck the label ends in "(7/9)".
    btnDeck->setLabel(GetTrad::getString("LAB_DECK_BTN") + " (" + std::to_string(inDeck) + "/" +
                      std::to_string(DECK_SIZE_SHOWN) + ")");
    // The grids are filled only after the loading sign has gone and FILL_DELAY has passed; until
    // then the screen has its cards but the grids do not.
    hideSimpleLoading(
        callback([](LaboScreen& self) { gpuDelayCall(self.callback(&LaboScreen::fillGrids), FILL_DELAY); }));
}

void LaboScreen::fillGrids() {
    if (!_cards)
        return;
    uiUserCards->setUserCards(*_cards);
    // `_deckCards` holds references to the same Card objects as the full list, so a changed
    // `isTeam` is seen through both, but the filtered list itself has to be rebuilt.
    _deckCards.clear();
    std::ranges::copy_if(*_cards, std::back_inserter(_deckCards), [](const Ref<Card>& card) { return card->isTeam; });
    uiDeckCards->setUserCards(_deckCards);
    showTab();
}

// A tap within TAB_LOCK_SECONDS of an accepted one is dropped, not queued.
void LaboScreen::_onClickLabo(const Ref<BtnLabo>& button) {
    if (_tabLocked)
        return;
    // Clears all three, the tapped one included, so that exactly one ends up selected.
    for (const Ref<BtnLabo>& each : {btnDeck, btnCollection, btnLibrary})
        each->deSelect();
    button->select();
    _selected = button;
    _tabLocked = true;
    gpuDelayCall(callback(&LaboScreen::unlockTabs), TAB_LOCK_SECONDS);
    showTab();
    if (button != btnLibrary)
        return;
    TrackerManager::getInstance().trackInsightsEID(InsightEventCodes::NAV_LIBRARY);
    if (!uiLibrary->libraryIsEmpty)
        gpuDelayCall(callback([](LaboScreen& self) { self.callEvent(GET_LIBRARY); }), LIBRARY_DELAY);
}

// Whatever is neither the deck nor the collection counts as the library. Every panel is told to
// show or hide on each call, so the previous tab need not be known.
void LaboScreen::showTab() {
    const bool deck = _selected == btnDeck;
    const bool collection = _selected == btnCollection;
    deck ? uiDeckCards->show() : uiDeckCards->hide();
    collection ? uiUserCards->show() : uiUserCards->hide();
    !deck && !collection ? uiLibrary->show() : uiLibrary->hide();
}

void LaboScreen::showCardInfos(const Ref<Card>& card, const SoldPrice& price, const Ref<Card>& evolveCard,
                               int priceEvolve) {
    // One popup at a time: details that arrive while it is open change its content and leave the
    // wiring below as it is.
    if (popupDeckInfos) {
        popupDeckInfos->update(card, price, evolveCard, priceEvolve, deleteCapacity, uiUserCards->nbTeamCards());
        return;
    }
    popupDeckInfos = make<DeckCardInfosPopup>(popupContainer, nullptr, card, price, evolveCard, priceEvolve,
                                              deleteCapacity, uiUserCards->nbTeamCards());
    // Sacrifice, upgrade and swap go to the handlers set on this screen for the same events; only
    // SHOW_INFOS is answered here.
    popupDeckInfos->addEvent(DeckCardInfosPopup::SACRIFICE_CARD, getEvent(DeckCardInfosPopup::SACRIFICE_CARD));
    popupDeckInfos->addEvent(DeckCardInfosPopup::UPGRADE_CARD, getEvent(DeckCardInfosPopup::UPGRADE_CARD));
    popupDeckInfos->addEvent(DeckCardInfosPopup::ASK_CANCEL_SWAP, getEvent(DeckCardInfosPopup::ASK_CANCEL_SWAP));
    popupDeckInfos->addEvent(DeckCardInfosPopup::SHOW_INFOS, callback(&LaboScreen::openLibraryCard));
    popupDeckInfos->onClose = callback(&LaboScreen::onPopupClosed);
    PopupManager::getInstance().addPopup(popupDeckInfos);
    // Touch goes off and the current tab's grid is hidden until onPopupClosed() undoes both. It
    // picks the grid by `_selected` again, so the tab must not change in between.
    setTouchable(false);
    if (_selected == btnDeck)
        uiDeckCards->setVisible(false);
    else if (_selected == btnCollection)
        uiUserCards->setVisible(false);
}

void LaboScreen::onPopupClosed() {
    if (popupDeckInfos) {
        for (const AnyEventType& name :
             std::initializer_list<AnyEventType>{DeckCardInfosPopup::SACRIFICE_CARD, DeckCardInfosPopup::UPGRADE_CARD,
                                                 DeckCardInfosPopup::ASK_CANCEL_SWAP, DeckCardInfosPopup::SHOW_INFOS})
            popupDeckInfos->removeEvent(name);
    }
    // From here on showCardInfos() makes a new popup instead of updating this one.
    popupDeckInfos = nullptr;
    if (_selected == btnDeck)
        uiDeckCards->setVisible(true);
    else if (_selected == btnCollection)
        uiUserCards->setVisible(true);
    setTouchable(true);
}

void LaboScreen::openLibraryCard(const LibraryCard& card, bool used) {
    PopupManager::getInstance().addPopup(make<LibraryCardInfosPopup>(popupContainer, nullptr, card, used));
}

void LaboScreen::showLibrary(const LibraryCards& cards) {
    uiLibrary->showLibrary(cards);
}

void LaboScreen::updateCard(const Ref<Card>& card) {
    uiDeckCards->updateCard(card);
    uiUserCards->updateCard(card);
    // The card's `isTeam` may have changed, which alters the count in the label and the deck
    // grid's list.
    refreshDeck();
}

void LaboScreen::refreshDeck() {
    if (!_cards)
        return;
    // The count below is read from this grid, so it is refreshed first.
    uiUserCards->refresh();
    const int inDeck = uiUserCards->nbTeamCards();
    UILaboUserCards::nCardsInDeck = inDeck;
    btnDeck->setLabel(GetTrad::getString("LAB_DECK_BTN") + " (" + std::to_string(inDeck) + "/" +
                      std::to_string(DECK_SIZE_SHOWN) + ")");
    // Refilled in place: this is the vector that fillGrids() handed to the deck grid, and
    // refresh() is passed no list.
    _deckCards.clear();
    std::ranges::copy_if(*_cards, std::back_inserter(_deckCards), [](const Ref<Card>& card) { return card->isTeam; });
    uiDeckCards->refresh();
}

void LaboScreen::sacrificeCard(const std::string& uid) {
    if (popupDeckInfos) {
        // Closing can lead to onPopupClosed(), which clears the member; the local reference keeps
        // the popup alive until closePopup() has returned.
        const Ref<DeckCardInfosPopup> popup = popupDeckInfos;
        popup->closePopup();
    }
    uiDeckCards->deleteCard(uid);
    uiUserCards->deleteCard(uid);
    refreshDeck();
}

void LaboScreen::askCancelSwap(const Ref<Card>& card) {
    // Kept in a member so that either button can close it: Yes also sends REFUSE_SWAP with the
    // card's id, No only closes.
    _question = make<YesNoPopup>(popupContainer, nullptr, GetTrad::getString("EVOLVE_POPUP_CANCELTRADE_DESCRIPTION"),
                                 GetTrad::getString("BUTTON_YES"), GetTrad::getString("BUTTON_NO"),
                                 callback(&LaboScreen::cancelSwap, card->id), callback(&LaboScreen::closeQuestion));
    _question->setTitle(GetTrad::getString("EVOLVE_POPUP_CANCELTRADE_TITLE"));
    PopupManager::getInstance().addPopup(_question);
}

void LaboScreen::cancelSwap(const std::string& uid) {
    closeQuestion();
    callEvent(REFUSE_SWAP, uid);
}

void LaboScreen::closeQuestion() {
    // The member is emptied before the close, so a second call, even one made from within close(),
    // finds nothing to do.
    if (const Ref<Popup> question = std::exchange(_question, nullptr))
        question->close();
}

void LaboScreen::setDeckHandler(const Ref<Card>& card) {
    setTouchable(false);
    // Only adding can be refused. If a card with `unique` 1 and cid 12 is tapped while a card of
    // cid 12 is in the deck, the popup says so, touch comes back and nothing is sent; taking a
    // card out skips this check.
    if (!card->isTeam && card->unique == 1 && uiUserCards->isAlreadyInDeckById(card->cid)) {
        hideLoading();
        alertAlreadyExist();
        setTouchable(true);
        return;
    }
    // Flipped before the deck is read for the event. Touch is still off on return: this method
    // restores it only after a refusal.
    card->isTeam = !card->isTeam;
    callEvent(SET_USER_DECK, uiUserCards->deck());
}

void LaboScreen::alertAlreadyExist() {
    const auto popup =
        make<SimplePopup>(popupContainer, nullptr, GetTrad::getString("LAB_POPUP_DECK_CARDALREADYPRESENT_DESCRIPTION"));
    popup->setTitle(GetTrad::getString("LAB_POPUP_DECK_CARDALREADYPRESENT_TITLE"));
    PopupManager::getInstance().addPopup(popup);
}

void LaboScreen::selectCard(const std::string& uid) {
    callEvent(GET_CARD_INFOS, uid);
}

// An index of 0 or more must name a card on the wanted side, or the result is null. A negative one
// takes the first match among the first six: with two deck cards followed by a loose one,
// getWhiteCard(-1) copies the card at index 2.
Ref<UICard> LaboScreen::cardCopy(int index, bool inDeck) const {
    const Cards& cards = uiUserCards->cards();
    const auto matches = [&](std::size_t i) { return i < cards.size() && cards[i]->isTeam == inDeck; };
    // The list's size stands for "none found", which also covers an empty list.
    std::size_t chosen = cards.size();
    if (index >= 0) {
        if (matches(static_cast<std::size_t>(index)))
            chosen = static_cast<std::size_t>(index);
    } else {
        for (std::size_t i = 0; i < 6 && chosen == cards.size(); ++i)
            if (matches(i))
                chosen = i;
    }
    if (chosen >= cards.size())
        return nullptr;
    const auto copy = make<UICard>(cards[chosen], -1, inDeck ? CardColor::GREEN : CardColor::WHITE);
    const Rect cell = uiUserCards->cellBounds(chosen);
    const double side = uiUserCards->backSize() / 1.07;
    // Scales by the face and not the whole card, so that the face comes out exactly `side` wide.
    copy->setScale(side / copy->face().width);
    // On stage, where the tutorial shows it: the grid may have been lifted out of this screen already.
    copy->setPosition(
        uiUserCards->ui->localToGlobal({cell.x + cell.width / 2, cell.y + cell.height * 0.11 + side / 2}));
    return copy;
}

Ref<UICard> LaboScreen::getWhiteCard(int index) const {
    return cardCopy(index, false);
}

Ref<UICard> LaboScreen::getGreenCard(int index) const {
    return cardCopy(index, true);
}

Ref<UICard> LaboScreen::getUICard(int index, const std::string& frame) const {
    const Cards& cards = uiUserCards->cards();
    if (index < 0 || static_cast<std::size_t>(index) >= cards.size())
        return nullptr;
    const NavigationAlign& align = navigationAlign();
    const double cellSize = uiUserCards->backSize();
    const auto copy = make<UICard>(cards[static_cast<std::size_t>(index)], -1, frame);
    copy->setScale(cellSize / copy->face().width);
    const double column = index % UILaboUserCards::NB_CARDS_PER_LINE;
    // The division is done on integers, before the cast, to drop the remainder. With three cards
    // per line, index 7 is column 1, row 2; cells of 100 and a gutter of 10 then put its centre
    // 160 right of `left` and 270 below `top`.
    const double row = static_cast<double>(index / UILaboUserCards::NB_CARDS_PER_LINE);
    const double left = align.navigationX + DisplayScale::scale + uiUserCards->roomLeft();
    const double top = tabHeight() + align.contentTop + align.gutter;
    copy->setPosition(left + cellSize / 2 + column * (cellSize + align.gutter),
                      top + cellSize / 2 + row * (cellSize + align.gutter));
    return copy;
}

void LaboScreen::tearDown() {
    if (_loading)
        hideSimpleLoading();
    // Opened as the player left, it would come up over the next screen, where nobody answers its buttons.
    if (const Ref<DeckCardInfosPopup> popup = std::exchange(popupDeckInfos, nullptr))
        popup->destroy();
    StNavigationView::tearDown();
}

} // namespace game
