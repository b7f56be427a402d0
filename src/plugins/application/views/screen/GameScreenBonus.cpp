// The board screen's bonuses, layer orders and tutorial hooks.
#include "fw/tools/text/GetTrad.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/views/screen/GameScreen.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/Bag.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIBoardEndGame.h"
#include "plugins/application/views/screen/ui/game/UIBoardGoal.h"
#include "plugins/application/views/screen/ui/game/UIGameHud.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "plugins/application/views/screen/ui/game/UIRatAttack.h"
#include "plugins/application/views/screen/ui/game/UITurnAnimation.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

// Whose trap it is decides the colour, which addTrap() picks from the local player's point of
// view.
constexpr Color TRAP_OWN = 0x10BF15;
constexpr Color TRAP_OTHER = 0xCC0063;
constexpr double VEIL_ALPHA = 0.5;
constexpr double VEIL_SECONDS = 0.5;

} // namespace

/// In order of precedence: not the player's turn, bonuses not reached yet, one already used this turn.
void GameScreen::onBagTouch(const Touch&) {
    if (!_bag)
        return;
    if (playerTurn != _currentPlayer)
        return _bag->showPop(GetTrad::getString("BONUS_TAB_WAITTURN"));
    if (_playerBoss < Config::bonusLevel())
        return _bag->showPop(GetTrad::getString("BONUS_TAB_AVAILABLELVL2"));
    if (_bonusUsed)
        return _bag->showPop(GetTrad::getString("BONUS_TAB_USED"));
    // change() runs for each touch that passes the three checks, aim or no aim, because it stands
    // left of the &&. When it answers OPEN while a bonus is being aimed, that aim is dropped along
    // with its veil and listener.
    if (_bag->change() == Bag::OPEN && _selectedBonus != -1)
        cancelBonus();
}

// Starts the aiming. The veil goes to the front first, then the possible targets are lifted above
// it, then the bag. With five children and an injection, the veil takes index 4, the own hand
// takes 4 and pushes it to 3, and the bag's move leaves bag, hand and veil on 4, 3 and 2.
// cancelBonus() is the counterpart.
void GameScreen::onSelectBonus(int id) {
    _selectedBonus = id;
    showVeil();
    switch (id) {
    case BonusVo::INJECTION:
    case BonusVo::MASK:
        setChildIndex(_ownHand->ui, numChildren() - 1);
        _ownHand->addEvent(UIPlayerHand::SELECTED_CARD_FOR_BONUS, callback(&GameScreen::onBonusCard));
        break;
    case BonusVo::LOCK:
        setChildIndex(_opponentHand->ui, numChildren() - 1);
        // The lock is aimed at the opponent's hand, whose selection has to be switched on for it;
        // cancelBonus() switches it off together with the listener.
        _opponentHand->enableSelection();
        _opponentHand->addEvent(UIPlayerHand::SELECTED_CARD_FOR_BONUS, callback(&GameScreen::onBonusCard));
        break;
    case BonusVo::TRAP:
        setChildIndex(_board->ui, numChildren() - 1);
        break;
    default:
        break;
    }
    setChildIndex(_bag, numChildren() - 1);
}

// One listener serves three bonuses, so the aim is read from _selectedBonus. The mask covers all
// the player's cards: the tapped card merely confirms it, and the use carries no card id.
void GameScreen::onBonusCard(const Ref<UICard>& card) {
    switch (_selectedBonus) {
    case BonusVo::INJECTION:
        return bonusChosen({.id = BonusVo::INJECTION, .card = card->uid()});
    case BonusVo::MASK:
        return bonusChosen({.id = BonusVo::MASK});
    case BonusVo::LOCK:
        _opponentHand->disableSelection();
        return bonusChosen({.id = BonusVo::LOCK, .card = card->uid()});
    default:
        return;
    }
}

/// Only a free cell without a trap takes one; any other tap leaves the aim as it is.
void GameScreen::onTrapCell() {
    // With a side of 3 the cells run from 0 to 8. The range is tested first, so the board is not
    // asked about a cell such as -1.
    const int cell = _board->selectedBox;
    if (cell < 0 || cell >= _side * _side || !_board->isFreeBox(cell) || _board->isBoxTrapped(cell))
        return;
    bonusChosen({.id = BonusVo::TRAP, .cell = cell});
}

// Where card and cell aims both end. The use carries its own id and is sent before cancelBonus()
// puts _selectedBonus back to -1. While _bonusUsed stays set, onBagTouch() answers with a message
// instead of opening the bag.
void GameScreen::bonusChosen(const BonusUse& use) {
    _bag->useBonus(use.id);
    callEvent(USE_BONUS, use);
    cancelBonus();
    _bonusUsed = true;
}

// Ends an aim, whether it was used or given up. The switch must run before _selectedBonus returns
// to -1, since that value tells which hand holds the listener. A trap added none, so it only needs
// the layers and the veil put back.
void GameScreen::cancelBonus() {
    switch (_selectedBonus) {
    case BonusVo::INJECTION:
    case BonusVo::MASK:
        _ownHand->removeEvent(UIPlayerHand::SELECTED_CARD_FOR_BONUS);
        break;
    case BonusVo::LOCK:
        _opponentHand->disableSelection();
        _opponentHand->removeEvent(UIPlayerHand::SELECTED_CARD_FOR_BONUS);
        break;
    default:
        break;
    }
    normalOrder();
    hideVeil();
    _selectedBonus = -1;
}

void GameScreen::showVeil(bool toFront) {
    if (!_veil)
        return;
    if (toFront)
        setChildIndex(_veil, numChildren() - 1);
    // A fade still running is dropped first, or both tweens would drive the veil's alpha.
    displayClock().removeTweens(_veil);
    tween(_veil, VEIL_SECONDS).to(prop::alpha, VEIL_ALPHA).ease(Ease::Out);
}

void GameScreen::hideVeil() {
    if (!_veil || _veil->alpha() == 0)
        return;
    displayClock().removeTweens(_veil);
    tween(_veil, VEIL_SECONDS).to(prop::alpha, 0).ease(Ease::Out);
}

// Each node is moved to the top in turn, so the list reads from back to front and the last one
// present ends up highest. Nodes not built yet are null, and those under another parent are
// skipped, since only this screen's children can be reordered here.
void GameScreen::normalOrder() {
    const std::vector<Node*> order{_board ? _board->ui.get() : nullptr,
                                   _opponentHand ? _opponentHand->ui.get() : nullptr,
                                   _ownHand ? _ownHand->ui.get() : nullptr,
                                   _hud.get(),
                                   _bag.get(),
                                   _attack ? _attack->ui.get() : nullptr,
                                   _turn ? _turn->ui.get() : nullptr,
                                   _end ? _end->ui.get() : nullptr,
                                   _goal ? _goal->ui.get() : nullptr,
                                   _veil.get()};
    for (Node* node : order)
        if (node && node->parent() == this)
            setChildIndex(node, numChildren() - 1);
}

// Works like normalOrder(), but the veil comes before the board and the hands: it darkens the HUD
// and the bag and leaves cards and cells clear.
void GameScreen::tutorialOrder() {
    const std::vector<Node*> order{_hud.get(),
                                   _bag.get(),
                                   _veil.get(),
                                   _board ? _board->ui.get() : nullptr,
                                   _opponentHand ? _opponentHand->ui.get() : nullptr,
                                   _ownHand ? _ownHand->ui.get() : nullptr,
                                   _attack ? _attack->ui.get() : nullptr,
                                   _turn ? _turn->ui.get() : nullptr,
                                   _end ? _end->ui.get() : nullptr,
                                   _goal ? _goal->ui.get() : nullptr};
    for (Node* node : order)
        if (node && node->parent() == this)
            setChildIndex(node, numChildren() - 1);
}

// The card's id finds the widget and the card itself brings the changed data. An id without a
// widget changes nothing.
void GameScreen::injectCard(const Ref<Card>& card, int player) {
    if (!card)
        return;
    if (const auto widget = findWidget(card->id, player)) {
        widget->updateCurrentUpgrade(card, true);
        widget->addBonus(BonusVo::INJECTION);
    }
}

/// The own mask marks every own card; the opponent's hides the values of the cards still in its hand.
void GameScreen::maskCard(int player) {
    if (player == _currentPlayer) {
        for (const auto& card : cardWidgets(0))
            card->addBonus(BonusVo::MASK);
    } else if (_opponentHand) {
        for (const auto& card : _opponentHand->cards())
            card->setValuesHidden(true);
    }
}

void GameScreen::removeMaskCard(int player) {
    if (player == _currentPlayer) {
        for (const auto& card : cardWidgets(0))
            card->removeBonus(BonusVo::MASK);
    } else {
        // maskCard() hides values through the hand, but they are revealed through the widget list,
        // so a card need not still be in the hand to show its values again.
        for (const auto& card : cardWidgets(1))
            card->setValuesHidden(false);
    }
}

void GameScreen::lockCard(const std::string& cardId, int player) {
    if (const auto widget = findWidget(cardId, player))
        widget->addBonus(BonusVo::LOCK);
}

void GameScreen::removeLockCard(const std::string& cardId, int player) {
    if (const auto widget = findWidget(cardId, player))
        widget->removeBonus(BonusVo::LOCK);
}

void GameScreen::addTrap(int position, int player) {
    if (_board)
        _board->addTrap(position, player == _currentPlayer ? TRAP_OWN : TRAP_OTHER);
}

void GameScreen::activeTrap(const Ref<Card>& card, int player) {
    if (!card)
        return;
    if (const auto widget = findWidget(card->id, player))
        widget->addBonus(BonusVo::TRAP);
    // The board looks the trap up by the card's id, not by a cell, and is asked even if no widget
    // was found above.
    if (_board)
        _board->removeTrap(card->id);
}

// Without boss data the panel gets an empty objective and id 0. Its end event is handed straight
// to whoever listens for this screen's END_GAME_ANIM.
void GameScreen::startEndGameAnimation(const GameResult& result) {
    _end = own<UIBoardEndGame>(addSprite(this), result.win, bossInfos ? bossInfos->objectif : std::string{},
                               bossInfos ? bossInfos->id : 0, result.goal == 1);
    _end->addEvent(UIBoardEndGame::END_GAME_ANIM, getEvent(END_GAME_ANIM));
}

// Mode -1 is play without the tutorial, where the bag answers touches through onBagTouch(). Other
// modes detach that handler, and mode 1 also removes the board's glow. The hand is told first, so
// it learns the mode even when there is no bag.
void GameScreen::setTutoMode(int mode) {
    _tutoMode = mode;
    if (_ownHand)
        _ownHand->setTutoMode(mode);
    if (!_bag)
        return;
    if (mode == -1) {
        _bag->addEventListener(TouchEvent::ENDED, callback(&GameScreen::onBagTouch));
        return;
    }
    _bag->removeEventListener(TouchEvent::ENDED, callback(&GameScreen::onBagTouch));
    if (mode == 1 && _board)
        _board->removeGlow();
}

// A request for the opponent is ignored: dragging is switched for the local hand alone.
void GameScreen::activeCards(bool value, int player) {
    if (player != _currentPlayer || !_ownHand)
        return;
    if (value)
        _ownHand->enableDrag();
    else
        _ownHand->disableDrag();
}

void GameScreen::activeCardIdFTU(bool value, int cardId, int) {
    tutorialOrder();
    // Beneath the board and the hands, where the tutorial's order put it.
    showVeil(false);
    if (_opponentHand)
        _opponentHand->activeMask();
    if (_ownHand) {
        _ownHand->activeCardIdFTU(value, cardId);
        // Between the hand and the board's first column, off the values of a card that stands there.
        if (_board && _board->cardSize() > 0) {
            const Rect first = _board->boxRect(0);
            // Gives the left edge of a card centred in the first cell. For a cell at x 200, 100
            // wide, and a card size of 80, that is 200 + (100 - 80) / 2 = 210.
            _ownHand->fitArrowBefore(first.x + (first.width - _board->cardSize()) / 2);
        }
    }
}

// Masks the whole board, then singles out the one cell.
void GameScreen::activeBox(int box) {
    if (!_board)
        return;
    _board->activeMask();
    _board->activeBox(box);
}

void GameScreen::showMaskFTUDegrad() {
    tutorialOrder();
    showVeil(false);
    if (_ownHand)
        _ownHand->activeMask();
    if (_opponentHand)
        _opponentHand->activeMask();
}

// Lifts the veil and both hands' masks. The layers keep the tutorial's order until normalOrder()
// runs.
void GameScreen::hideMaskFTUDegrad() {
    hideVeil();
    if (_ownHand)
        _ownHand->disactiveMask();
    if (_opponentHand)
        _opponentHand->disactiveMask();
}

} // namespace game
