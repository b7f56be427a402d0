/*
 * Shows a card beside its next step, an upgrade or an evolution, with the price or remaining time
 * of that step and the card's sale. The build and later updates both lay out the cards, then
 * compare the card's end time with the clock to find whether a step is idle, running or over.
 * While one runs, the ticker counts it down. The resulting action is kept in `_typeUpgrade`, which
 * the upgrade handler sends. Upgrades and sales leave as events for a listener to carry out.
 */
#include "plugins/application/views/popup/labo/DeckCardInfosPopup.h"

#include "platform/time/WallClock.h"
#include "plugins/application/commands/laboratory/LaboratoryCommands.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/popup/labo/UILaboCard.h"
#include "plugins/application/views/popup/labo/UpgradeCardCounter.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

using Action = UpgradeCardCommand;

// Card 12 looks up "CARD12_TITLE" among the card texts.
std::string cardTitle(int cid) {
    return GetTrad::getString("CARD" + std::to_string(cid) + "_TITLE", "cards");
}

} // namespace

DeckCardInfosPopup::DeckCardInfosPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Card> card, SoldPrice price,
                                       Ref<Card> evolveCard, int priceEvolve, bool deleted, int nbTeamCards)
    : Popup(ID, std::move(owner), std::move(dpo)), _card(std::move(card)), _evolveCard(std::move(evolveCard)),
      _priceEvolve(priceEvolve), _price(price.getSoldPrice()), _deleted(deleted), _nbTeamCards(nbTeamCards) {}

// With three levels, a card at upgrade 2 still has a step and one at 3 has none. Where this holds,
// the upgrade takes precedence over an evolution.
bool DeckCardInfosPopup::hasNextStep() const {
    return _card->upgrade() < _card->levelCount();
}

void DeckCardInfosPopup::_buildUI() {
    Popup::_buildUI();
    child("cardMaximumUpgrade")->setVisible(false);
    _counter = own<UpgradeCardCounter>(child("counterContainer"));
    _counter->hide();
    setTitles();
    setText("saleTxt", GetTrad::getString("CARD_SELL"));
    // Comes before the buttons, because it decides on the maximum layout, which makes its own sale
    // button. The status check comes last, as it uses the card widget and all three buttons.
    buildCards();
    buildButtons();
    checkEvolveStatus();
    popupReady();
}

// The level shown adds evolutions and upgrades: `nEvol` 1 with upgrade 2 puts 3 in place of "%d".
void DeckCardInfosPopup::setTitles() {
    const std::string level =
        replaceAll(GetTrad::getString("CARD_LEVELUP"), "%d", std::to_string(_card->nEvol + _card->upgrade()));
    setTitle(level + " ?");
    setText("upgradeTxt", level);
    setText("title2", GetTrad::getString("LAB_ACTIONPOPUP_UPGRADE_DESCRIPTION"));
}

void DeckCardInfosPopup::buildCards() {
    if (hasNextStep()) {
        // A separate card holds the preview of the next level, so `_card` keeps its present state.
        _upgradeCard = make<Card>();
        _upgradeCard->initCardUpgrade(*_card);
    }
    const auto onCardInfos = callback(&DeckCardInfosPopup::showInfosCard);
    if (!_cardWidget)
        _cardWidget =
            own<UILaboCard>(child<Container>("uiLaboCardContainer"), _card, _card, UILaboCard::ROLE_CARD, onCardInfos);
    else
        _cardWidget->refresh(_card, _card, UILaboCard::ROLE_CARD);

    if (_upgradeCard || _evolveCard) {
        const Ref<Card> next = _upgradeCard ? _upgradeCard : _evolveCard;
        const char* role = _upgradeCard ? UILaboCard::ROLE_UPGRADE : UILaboCard::ROLE_EVOLUTION;
        // The preview of an upgrade opens the infos of the current card, while an evolution opens
        // those of the card it becomes.
        Callback<> onInfos = _upgradeCard ? callback(&DeckCardInfosPopup::showInfosCard)
                                          : callback(&DeckCardInfosPopup::showInfosEvolve);
        if (!_nextWidget)
            _nextWidget = own<UILaboCard>(child<Container>("uiEvolutionContainer"), next, _card, role, onInfos);
        else
            _nextWidget->refresh(next, _card, role);
        // `refresh` is not given the callback, and an update can turn the next step from an
        // upgrade into an evolution, so it is set again here.
        _nextWidget->setInfosCallback(onInfos);
        _nextWidget->show();
        return;
    }
    useMaximumLayout();
}

/// A card at its very last level offers only its sale.
void DeckCardInfosPopup::useMaximumLayout() {
    // The card widget takes the place of its container, name and all, so it moves there once: the popup is updated
    // again when the rat comes out of the machine while it is open.
    const bool laidOut = std::exchange(_isMaximum, true);
    child("cardInfosContainer")->setVisible(false);
    child("cardMaximumUpgrade")->setVisible(true);
    setText("lvlMaxTitle2", GetTrad::getString("LAB_ACTIONPOPUP_UPGRADE_LEVELMAX"));
    setText("lvlMaxSaleTxt", GetTrad::getString("LAB_ACTIONPOPUP_MAIN_SELL"));
    setTitle(GetTrad::getString("LAB_ACTIONPOPUP_UPGRADE_TITLE_IMPOSSIBLE"));
    if (_cardWidget && !laidOut) {
        _cardWidget->destroy();
        _cardWidget = own<UILaboCard>(child<Container>("cardMaximumContainer"), _card, _card, UILaboCard::ROLE_CARD,
                                      callback(&DeckCardInfosPopup::showInfosCard));
    }
    // A sale button made for the normal layout sits on another element and must be replaced. On a
    // later pass the button is already in its place and is kept.
    if (_btnSale && _btnSale->ui != child("saleMaximumButton")) {
        _btnSale->destroy();
        _btnSale = nullptr;
    }
    if (!_btnSale)
        _btnSale =
            addButton("saleMaximumButton", "+" + std::to_string(_price), callback(&DeckCardInfosPopup::saleHandler));
    // During the first build this button does not exist yet, so `buildButtons` disables it for
    // this layout.
    if (_btnUpgrade)
        _btnUpgrade->disable();
}

void DeckCardInfosPopup::buildButtons() {
    // In the maximum layout the sale button has already been made by `buildCards`.
    if (!_btnSale)
        _btnSale = addButton("saleButton", "+" + std::to_string(_price), callback(&DeckCardInfosPopup::saleHandler));
    _btnUpgrade = addButton("upgradeButton", "", callback(&DeckCardInfosPopup::upgradeHandler));
    // Both buttons share one handler. What a press does depends on `_typeUpgrade`, not on the
    // button.
    _btnPass = addButton("passUpgradeButton", "", callback(&DeckCardInfosPopup::upgradeHandler));
    _btnPass->changeIcon(GpuAssets::getTexture("credit2"));
    _btnPass->hide();
    if (_isMaximum)
        _btnUpgrade->disable();
    setSaleBtn();
}

// Gives the end of the step under way, looking at the evolution first. Zero means that none has
// been started.
std::int64_t DeckCardInfosPopup::timerEnd() const {
    return _card->evolveTime != 0 ? _card->evolveTime : _card->upgradeTime;
}

// Chooses the action and the visible button from the card and `_evolTime`. Callers must bring
// `_evolTime` up to date first, since it tells a running step from a finished one.
void DeckCardInfosPopup::setLabelUpgradeBtn() {
    const bool upgrading = hasNextStep();
    const bool evolving = !upgrading && _evolveCard;
    const std::int64_t end = upgrading ? _card->upgradeTime : (evolving ? _card->evolveTime : 0);
    _typeUpgrade.clear();
    // With no step left, the action stays empty and `upgradeHandler` does nothing.
    if (!upgrading && !evolving) {
        _btnUpgrade->hide();
        _btnPass->hide();
        return;
    }
    if (end == 0) {
        _typeUpgrade = upgrading ? Action::START_UPGRADE : Action::START_EVOLVE;
        // `prices` is indexed by the current upgrade: at upgrade 2 the third price is read. `at`
        // throws if the card has fewer prices.
        const int price = upgrading ? _card->prices.at(static_cast<std::size_t>(_card->upgrade())) : _priceEvolve;
        _btnUpgrade->setLabel(std::to_string(price));
        _btnUpgrade->show();
        _btnPass->hide();
    } else if (_evolTime > 0) {
        _typeUpgrade = upgrading ? Action::BUY_UPGRADE : Action::BUY_EVOLUTION;
        setText("upgradeTxt", GetTrad::getString("MISSION_SKIP_BUTTON"));
        // The price of skipping is worked out from the seconds left, so it is refreshed at each
        // tick with the counter.
        _btnPass->setLabel(std::to_string(Card::calculRestingTimePrice(_evolTime)));
        _btnUpgrade->hide();
        _btnPass->show();
    } else {
        _typeUpgrade = upgrading ? Action::END_UPGRADE : Action::END_EVOLVE;
        _btnUpgrade->hide();
        _btnPass->hide();
    }
}

void DeckCardInfosPopup::checkEvolveStatus() {
    const std::int64_t end = timerEnd();
    if (end == 0)
        return isNotEvolving();
    // An end at 1000 with the clock at 940 leaves 60 seconds. At 1000 or later nothing is left and
    // the step counts as over.
    _evolTime = end - WallClock::nowSeconds();
    if (_evolTime > 0)
        isEvolving();
    else
        evolveIsOver();
    setLabelUpgradeBtn();
}

void DeckCardInfosPopup::isEvolving() {
    _evolveState = true;
    // An update can arrive while a countdown runs. Removing the listener first keeps the popup
    // from being registered twice.
    Ticker::getInstance().removeListener(this);
    Ticker::getInstance().addListener(static_cast<CountTickerListener*>(this), static_cast<int>(_evolTime));
    _counter->show();
    _btnPass->show();
    _btnUpgrade->hide();
    child("title2")->setVisible(false);
    updateTimeAndPrice();
    _cardWidget->showMachine();
    _btnSale->hide();
    child("saleTxt")->setVisible(false);
    _btnSale->setLabel("+" + std::to_string(_price));
}

// Stops the countdown and clears its text. It leaves the upgrade buttons alone, so both callers
// follow it with `setLabelUpgradeBtn`.
void DeckCardInfosPopup::evolveIsOver() {
    _evolveState = true;
    Ticker::getInstance().removeListener(this);
    _counter->setTime("");
    _btnSale->setLabel("+" + std::to_string(_price));
}

void DeckCardInfosPopup::isNotEvolving() {
    _evolveState = false;
    _evolTime = 0;
    Ticker::getInstance().removeListener(this);
    _cardWidget->showRat();
    _counter->hide();
    _btnPass->hide();
    // The countdown replaced the upgrade text with the skip label, and `setTitles` puts it back.
    // The maximum layout is left out because its own title would be overwritten.
    if (_card->nEvol + _card->upgrade() <= _card->maxUpgrade && !_isMaximum) {
        setTitles();
        child("upgradeTxt")->setVisible(true);
        child("title2")->setVisible(true);
    }
    setSaleBtn();
    _btnSale->setLabel("+" + std::to_string(_price));
    setLabelUpgradeBtn();
}

void DeckCardInfosPopup::updateTimeAndPrice() {
    _counter->setTime(UpgradeCardCounter::timeText(_evolTime));
    setLabelUpgradeBtn();
}

// Counts down a local number instead of reading the clock, which is consulted again at the next
// status check. From 1 the count reaches 0 and completes the step in the same tick.
void DeckCardInfosPopup::tick() {
    _evolTime -= 1;
    if (_evolTime <= 0)
        return tickComplete();
    updateTimeAndPrice();
}

void DeckCardInfosPopup::tickComplete() {
    // Zero makes the label code below take its finished branch, even if some time was still
    // counted.
    _evolTime = 0;
    evolveIsOver();
    setLabelUpgradeBtn();
}

/// Shown for a card outside the deck with no step brewing; usable only when sales are allowed.
void DeckCardInfosPopup::setSaleBtn() {
    if (!_btnSale)
        return;
    // The end time stays set after the countdown, so the remaining seconds must be checked as
    // well.
    const bool running = timerEnd() != 0 && _evolTime > 0;
    const bool shown = !_card->isTeam && !running;
    _btnSale->setVisible(shown);
    if (!_isMaximum)
        child("saleTxt")->setVisible(shown);
    // `_deleted` being true is what permits the sale. A card in the deck stays unsellable either
    // way.
    _btnSale->setEnabled(_deleted && !_card->isTeam);
}

void DeckCardInfosPopup::upgradeHandler() {
    // A card in a trade cannot start or skip a step: the press asks to cancel the swap and sends
    // no upgrade.
    if (_card->trading) {
        callEvent(ASK_CANCEL_SWAP, _card);
        return;
    }
    if (_typeUpgrade.empty())
        return;
    showLoading();
    callEvent(UPGRADE_CARD, Upgrade{_card, _typeUpgrade});
}

void DeckCardInfosPopup::saleHandler() {
    // Checked here as well, because `activeOnly` can enable the button without looking at this
    // flag.
    if (!_deleted)
        return;
    if (_card->trading) {
        callEvent(ASK_CANCEL_SWAP, _card);
        return;
    }
    showLoading();
    callEvent(SACRIFICE_CARD, _card);
}

void DeckCardInfosPopup::editDeckHandler() {
    // A full deck takes no further card, but a card already in it still goes through.
    if (!_card->isTeam && _nbTeamCards == Config::deckLength())
        return;
    showLoading();
    setSaleBtn();
    if (eventExist(SET_USER_DECK))
        callEvent(SET_USER_DECK, _card);
    // The listener may have changed the card's place in the deck, on which the sale button
    // depends.
    setSaleBtn();
}

void DeckCardInfosPopup::update(Ref<Card> card, SoldPrice price, Ref<Card> evolveCard, int priceEvolve, bool deleted,
                                int nbTeamCards) {
    _card = std::move(card);
    _price = price.getSoldPrice();
    _evolveCard = std::move(evolveCard);
    _priceEvolve = priceEvolve;
    _deleted = deleted;
    _nbTeamCards = nbTeamCards;
    // Dropped so that a card which has just reached its last level does not keep the old preview;
    // `buildCards` makes a new one if a level remains.
    _upgradeCard = nullptr;
    // Before the build the new values are just stored, and `_buildUI` will read them.
    if (!ui)
        return;
    buildCards();
    checkEvolveStatus();
    _btnSale->setLabel("+" + std::to_string(_price));
    setLabelUpgradeBtn();
    _btnSale->setEnabled(_deleted && !_card->isTeam);
}

// Leaves one named control usable, or gives back all of them with "all". For "btnSale", the
// upgrade, close and infos controls are blocked; a name matching none blocks them all.
void DeckCardInfosPopup::activeOnly(const std::string& name) {
    const bool all = name == "all";
    _btnSale->setEnabled(all || name == "btnSale");
    _btnUpgrade->setEnabled(all || name == "btnUpgrade");
    _btnClose->setTouchable(all || name == "btnClose");
    for (const Ref<UILaboCard>& widget : {_cardWidget, _nextWidget}) {
        // The second widget is null for a card that never had a next step here.
        if (!widget)
            continue;
        if (all || name == "btnHelp")
            widget->enableInfos();
        else
            widget->disableInfos();
    }
}

void DeckCardInfosPopup::showInfosCard() {
    callEvent(SHOW_INFOS, LibraryCard(_card, cardTitle(_card->cid), true, _evolveCard), true);
}

void DeckCardInfosPopup::showInfosEvolve() {
    // An update may have removed the evolution since the widget received this callback.
    if (_evolveCard)
        callEvent(SHOW_INFOS, LibraryCard(_evolveCard, cardTitle(_evolveCard->cid), true), true);
}

void DeckCardInfosPopup::tearDown() {
    // Removed first, so that no tick reaches the widgets while they are being destroyed. The
    // widgets can be null if the popup ends before it is built.
    Ticker::getInstance().removeListener(this);
    if (_cardWidget)
        _cardWidget->destroy();
    if (_nextWidget)
        _nextWidget->destroy();
    Popup::tearDown();
}

} // namespace game
