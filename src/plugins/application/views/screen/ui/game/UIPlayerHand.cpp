/*
 * Keeps a player's cards in an overlapping column and turns touches into drags, taps and events
 * for the board. onDrag filters the touches and hands them to began, moved and ended, which share
 * _target, _targetStart, _touching and _moved. A lift over the board sends ADD_ON_BOARD, a quick
 * tap selects the card, and otherwise replaceCard slides it home and replaced tidies up. A guided
 * step, with _tutoMode at 0, limits dragging to _forced, the card marked by a mask and an arrow.
 */
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"

#include "fw/tools/audio/AudioEngine.h"
#include "platform/time/WallClock.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/UIAnimArrow.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

/// The smallest that the forced card's arrow is made to fit beside the board.
constexpr double MIN_ARROW_SCALE = 0.4;

constexpr double REPLACE_SECONDS = 0.5;
constexpr double MASK_ALPHA = 0.5;
constexpr int ARROW_LEFT = 180;

} // namespace

UIPlayerHand::UIPlayerHand(Ref<Sprite> container, int playerType)
    : BasicStUI(std::move(container)), playerType(playerType) {}

// Each card after the first adds only STEP of a card: with a size of 100 and, say, a STEP of 0.5,
// three cards take 300 - 50 * 2 = 200. Zero is handled apart because count - 1 is unsigned and
// would wrap round.
double UIPlayerHand::columnHeight(std::size_t count) const {
    if (count == 0)
        return 0;
    return static_cast<double>(count) * _cardSize - (1 - STEP) * _cardSize * static_cast<double>(count - 1);
}

void UIPlayerHand::setCards(std::vector<Ref<UICard>> cards) {
    _cards = std::move(cards);
    for (const auto& card : _cards) {
        card->setState(UICard::State::Min);
        // The tallest card sets the spacing for all; the value never shrinks when a new hand is
        // set.
        _cardSize = std::max(_cardSize, card->face().height);
        // Dragging is wired up for player type 0 alone; type 1 is the hand aligned to the stage's
        // right edge below.
        if (playerType == 0)
            card->addEventListener(TouchEvent::TOUCH, callback(&UIPlayerHand::onDrag, card));
    }
    layOut();
    if (playerType == 1 && ui->parent())
        ui->setX(stageWidth() - ui->width());
}

void UIPlayerHand::layOut() {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const auto& card = _cards[i];
        // A card's position is its centre, hence the half width and half height.
        card->setPosition(card->face().width / 2,
                          static_cast<int>(_cardSize / 2) + static_cast<double>(i) * STEP * _cardSize);
        card->handPosition = static_cast<int>(i);
    }
    restack(nullptr);
}

/// Hand order from the back, with one card drawn above the others.
void UIPlayerHand::restack(const Ref<UICard>& onTop) {
    const auto container = uiContainer();
    int depth = 0;
    // The cards take the lowest indices, so a mask ends up above them but below the card raised
    // next. The arrow is raised last and stays on top.
    for (const auto& card : _cards)
        if (card != onTop && card->parent() == container.get())
            container->setChildIndex(card, depth++);
    if (onTop && onTop->parent() == container.get())
        container->setChildIndex(onTop, container->numChildren() - 1);
    if (_arrow && _arrow->parent() == container.get())
        container->setChildIndex(_arrow, container->numChildren() - 1);
}

void UIPlayerHand::removeCard(std::string_view uid) {
    const auto at = std::ranges::find_if(_cards, [&](const auto& card) { return card->uid() == uid; });
    if (at == _cards.end())
        return;
    // Holds its own reference, since erasing the entry invalidates the iterator while the card is
    // still needed.
    const Ref<UICard> card = *at;
    card->removeEventListener(TouchEvent::TOUCH, callback(&UIPlayerHand::onDrag, card));
    card->removeEventListener(TouchEvent::TOUCH, callback(&UIPlayerHand::onSelect, card));
    if (card->parent() == ui.get())
        uiContainer()->removeChild(card);
    _cards.erase(at);
    // Clearing _target also makes a later replaceCard do nothing, so a card that has left is not
    // pulled back.
    if (_target == card)
        _target = nullptr;
    if (_selected == card)
        _selected = nullptr;
    // Closes the gap and renumbers handPosition.
    layOut();
}

Ref<UICard> UIPlayerHand::getCardByID(std::string_view uid) const {
    const auto at = std::ranges::find_if(_cards, [&](const auto& card) { return card->uid() == uid; });
    return at == _cards.end() ? nullptr : *at;
}

Ref<UICard> UIPlayerHand::getCardByCID(int cid) const {
    const auto at = std::ranges::find_if(_cards, [&](const auto& card) { return card->cid() == cid; });
    return at == _cards.end() ? nullptr : *at;
}

// Asks the listener, which has to reply through the callback before callEvent returns. The reset
// first means that no listener, or no reply, counts as off the board.
bool UIPlayerHand::isOnBoard(Point point) {
    _onBoard = false;
    if (eventExist(IS_ON_BOARD))
        callEvent(IS_ON_BOARD, point, callback(&UIPlayerHand::answer));
    return _onBoard;
}

void UIPlayerHand::onDrag(const Ref<UICard>& card, const Touch& touch) {
    // In a guided step the drag permission is ignored and the forced card alone responds;
    // otherwise the permission decides.
    if (!_dragAllowed && _tutoMode != 0)
        return;
    if (_tutoMode == 0 && card != _forced)
        return;
    switch (touch.phase) {
    case TouchPhase::Began:
        // While one card is held, a second finger cannot pick up another, and the cases below heed
        // the held card only.
        if (!_touching)
            began(card);
        break;
    case TouchPhase::Moved:
        if (_touching && card == _target)
            moved(card, touch.position);
        break;
    case TouchPhase::Ended:
        if (_touching && card == _target)
            ended(card, touch.position);
        break;
    }
}

void UIPlayerHand::began(const Ref<UICard>& card) {
    AudioEngine::playSound("pickCard");
    removeArrow();
    _target = card;
    restack(card);
    // The place replaceCard brings the card back to, so it is read before the first move.
    _targetStart = card->position();
    card->setState(UICard::State::Full);
    if (eventExist(SELECTED_CARD_FOR_BONUS))
        callEvent(SELECTED_CARD_FOR_BONUS, card);
    if (eventExist(SELECTED_CARD))
        callEvent(SELECTED_CARD, card);
    _touchStart = WallClock::uptime();
    _touching = true;
    _moved = false;
}

void UIPlayerHand::moved(const Ref<UICard>& card, Point point) {
    card->setState(UICard::State::Full);
    // The touch is in stage coordinates, the card's position in those of the hand.
    card->setPosition(ui->parent() ? ui->globalToLocal(point) : point);
    if (isOnBoard(point))
        callEvent(MOVE_ON_BOARD, card, point);
    else
        callEvent(MOVE_OUT_BOARD);
    _moved = true;
    if (_selected && _selected != card)
        _selected->setState(UICard::State::Min);
    _selected = nullptr;
}

void UIPlayerHand::ended(const Ref<UICard>& card, Point point) {
    AudioEngine::playSound("rollCard");
    _touching = false;
    if (isOnBoard(point)) {
        // _target stays set here: removeCard clears it if the card leaves the hand, and until then
        // replaceCard can still bring it home.
        callEvent(ADD_ON_BOARD, card->uid(), point);
        return;
    }
    // The finger may lift off the board without a move there first: the card has left the board all the same.
    if (_moved)
        callEvent(MOVE_OUT_BOARD);
    const double lasted = (WallClock::uptime() - _touchStart) * 1000;
    // The time is in milliseconds, and the small tolerance lets a tap of exactly the limit count
    // despite rounding.
    if (lasted <= QUICK_TAP_MS + 1e-6) {
        // A tap that slipped a little is put back at once, without the slide.
        if (_moved)
            card->setPosition(_targetStart);
        for (const auto& other : _cards)
            if (other != card)
                other->setState(UICard::State::Min);
        _selected = card;
        card->setState(UICard::State::Full);
        restack(card);
        _target = nullptr;
        return;
    }
    if (_selected)
        _selected->setState(UICard::State::Min);
    _selected = nullptr;
    replaceCard();
}

void UIPlayerHand::disableDrag() {
    _dragAllowed = false;
    // The forced card of a guided step is dragged whatever the permission.
    if (_tutoMode == 0 || !std::exchange(_touching, false))
        return;
    // The touch is heard no more, so it is ended here, or the hand would wait for it forever.
    if (_moved && eventExist(MOVE_OUT_BOARD))
        callEvent(MOVE_OUT_BOARD);
    replaceCard();
}

// _target is kept during the slide, because replaced reads it at the end.
void UIPlayerHand::replaceCard() {
    if (!_target)
        return;
    tween(_target, REPLACE_SECONDS)
        .to(prop::x, _targetStart.x)
        .to(prop::y, _targetStart.y)
        .ease(Ease::Out)
        .onComplete(callback(&UIPlayerHand::replaced));
}

void UIPlayerHand::replaced() {
    // The card can be null if removeCard took it during the slide; the stacking order is restored
    // even then.
    const Ref<UICard> card = std::exchange(_target, nullptr);
    restack(nullptr);
    if (!card)
        return;
    // began took the arrow away, so a forced card that comes back gets its mask and arrow again.
    if (card == _forced)
        activeCardIdFTU(true, card->cid());
    else
        card->setState(UICard::State::Min);
}

void UIPlayerHand::enableSelection() {
    for (const auto& card : _cards)
        card->addEventListener(TouchEvent::TOUCH, callback(&UIPlayerHand::onSelect, card));
}

void UIPlayerHand::disableSelection() {
    for (const auto& card : _cards)
        card->removeEventListener(TouchEvent::TOUCH, callback(&UIPlayerHand::onSelect, card));
}

// Heeds neither the drag permission nor the player type, so a card can be picked for a bonus in a
// hand that cannot be dragged.
void UIPlayerHand::onSelect(const Ref<UICard>& card, const Touch& touch) {
    if (touch.phase == TouchPhase::Began && eventExist(SELECTED_CARD_FOR_BONUS))
        callEvent(SELECTED_CARD_FOR_BONUS, card);
}

void UIPlayerHand::activeMask() {
    if (!_mask)
        _mask = addQuad(uiContainer(), {0, 0, 1, 1}, BLACK, MASK_ALPHA);
    _mask->setTouchable(false);
    _mask->setPosition(0, 0);
    // The quad is reused and fitted to the present column; the floor of 1 avoids a zero size for
    // an empty hand.
    _mask->setSize(std::max(_cardSize, 1.0), std::max(columnHeight(_cards.size()), 1.0));
    uiContainer()->setChildIndex(_mask, uiContainer()->numChildren() - 1);
    _mask->setVisible(true);
}

void UIPlayerHand::disactiveMask() {
    if (_mask)
        _mask->setVisible(false);
}

void UIPlayerHand::activeCardIdFTU(bool, int cid) {
    const auto card = getCardByCID(cid);
    if (!card)
        return;
    // The order builds the layers: the mask covers the hand, then the card is raised above the
    // mask, then the arrow above the card.
    activeMask();
    card->setState(UICard::State::Full);
    _forced = card;
    uiContainer()->setChildIndex(card, uiContainer()->numChildren() - 1);
    if (!_arrow) {
        _arrow = make<UIAnimArrow>(ARROW_LEFT);
        uiContainer()->addChild(_arrow);
    }
    _arrow->setPosition(card->x() + card->face().width / 2 + _arrow->width() / 2, card->y());
    uiContainer()->setChildIndex(_arrow, uiContainer()->numChildren() - 1);
}

void UIPlayerHand::fitArrowBefore(double stageRight) {
    if (!_arrow || !_forced)
        return;
    const double cardRight = _forced->x() + _forced->face().width / 2;
    const double room = uiContainer()->globalToLocal({stageRight, 0}).x - cardRight;
    // Dividing by the present scale gives the arrow's full-size width, so repeated calls do not
    // shrink it further. With a reach of 100, a room of 60 gives a scale of 0.6, a room of 20 is
    // held at 0.4 and a room of 300 at 1.
    const double reach = _arrow->width() / _arrow->scaleX() + UIAnimArrow::OFFSET;
    const double scale = std::clamp(room / reach, MIN_ARROW_SCALE, 1.0);
    _arrow->setScale(scale);
    // The width is read again after scaling, so the arrow still starts at the card's edge.
    _arrow->setPosition(cardRight + _arrow->width() / 2, _forced->y());
}

void UIPlayerHand::removeArrow() {
    if (_arrow)
        _arrow->remove();
    // Cleared so that activeCardIdFTU makes a new arrow next time.
    _arrow = nullptr;
}

void UIPlayerHand::tearDown() {
    // Destroys the cards still in the hand; those taken out by removeCard are no longer in _cards
    // and are left alone.
    for (const auto& card : _cards) {
        card->removeEventListeners();
        card->destroy();
    }
    _cards.clear();
    removeArrow();
    BasicStUI::tearDown();
}

} // namespace game
