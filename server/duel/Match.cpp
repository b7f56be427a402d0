/*
 * Runs a duel as a loop of turns: a placement, by message or by the computer after a pause, goes
 * through play(), which tells both sides and marks the human ones as showing it. Only when those
 * have answered with TurnReadyMessage does the next turn begin or the duel finish. One timer
 * covers whichever wait is current, and cards go by their index in _cards.
 */
#include "server/duel/Match.h"

#include "platform/time/Timer.h"
#include "server/store/Store.h"

#include <algorithm>

namespace server {
namespace {

// The computer pauses, so that the player sees whose turn it is; longest while the hands are still being dealt.
constexpr double THINKING_SECONDS = 1.5;
constexpr double OPENING_SECONDS = 3;

Cards dealHands(const std::array<Contender, PLAYERS>& contenders) {
    Cards cards;
    for (const Contender& contender : contenders) {
        Cards deck = contender.deck;
        Random::shared().shuffle(deck);
        // The first contender's hand comes first, then the second's, and the index becomes the
        // card's number in Duel. A deck must hold at least HAND_SIZE cards, or the range runs past
        // its end.
        cards.insert(cards.end(), deck.begin(), deck.begin() + HAND_SIZE);
    }
    return cards;
}

std::array<SideList, Duel::CARDS> sidesOf(const Cards& cards) {
    std::array<SideList, Duel::CARDS> sides;
    std::ranges::transform(cards, sides.begin(), [](const Ref<Card>& card) {
        return card->tabSideCard() ? *card->tabSideCard() : SideList{};
    });
    return sides;
}

} // namespace

// Members are initialised in the order the class declares them: the hands are dealt from
// _contenders, as the parameter has been moved from, and the duel is made from _cards.
Match::Match(std::array<Contender, PLAYERS> contenders, Store& store, Handlers handlers)
    : _contenders(std::move(contenders)), _store(store), _handlers(std::move(handlers)), _cards(dealHands(_contenders)),
      _duel(sidesOf(_cards), Random::shared().below(PLAYERS)) {}

void Match::tearDown() {
    destroyAndReset(_timer);
    Object::tearDown();
}

template <typename Message>
void Match::broadcast(const Message& message) const {
    for (const Contender& contender : _contenders)
        contender.send(message);
}

void Match::start() {
    for (int index = 0; index < Duel::CARDS; ++index) {
        const Card& card = *_cards[index];
        const SideList sides = _duel.sidesOf(index);
        broadcast(PlayerHandCardMessage{Duel::ownerOf(index), card.id, card.cid, card.upgrade(), valuesOf(sides),
                                        elementsOf(sides)});
    }
    broadcast(GameStartMessage{BOARD_SIDE, BOARD_SIDE});
    beginTurn();
}

void Match::beginTurn() {
    broadcast(PlayerTurnMessage{_duel.playerInTurn()});
    if (_contenders[_duel.playerInTurn()].human())
        return wait(PATIENCE_SECONDS, callback(&Match::onTimeUp));
    wait(_duel.placedCards() == 0 ? OPENING_SECONDS : THINKING_SECONDS, callback(&Match::playComputer));
}

void Match::playComputer() {
    // The skill is set here, because beginTurn() picks this callback only for a side that is not
    // human.
    play(chooseMove(_duel, *_contenders[_duel.playerInTurn()].skill, Random::shared()));
}

void Match::handle(int seat, const PlaceCardMessage& message) {
    const Duel::Move move{cardNamed(message.idCard), message.pos};
    if (!mayAct(seat))
        return _contenders[seat].send(BoardErrorMessage{BoardErrorMessage::NOT_YOUR_TURN});
    if (!_duel.canPlace(move))
        return _contenders[seat].send(BoardErrorMessage{BoardErrorMessage::ILLEGAL_MOVE});
    play(move);
}

// A trap needs no update: each game springs it by itself.
void Match::play(Duel::Move move) {
    std::vector<Duel::Change> changes;
    _duel.place(move, &changes);
    broadcast(CardAddedMessage{Duel::ownerOf(move.card), _cards[move.card]->id, move.cell});
    for (const auto& [card, weakened] : changes) {
        const SideList sides = _duel.sidesOf(card);
        broadcast(UpdateCardMessage{_duel.holderOf(card), _cards[card]->id, valuesOf(sides), elementsOf(sides),
                                    weakened ? move.cell : UpdateCardMessage::NO_ENEMY});
    }
    // The computer has no board to show, so its flag starts false and only people are waited for.
    std::ranges::transform(_contenders, _showing.begin(), &Contender::human);
    wait(PATIENCE_SECONDS, callback(&Match::onTimeUp));
}

void Match::handle(int seat, const TurnReadyMessage&) {
    // A repeated or stray message finds its flag already false and is ignored. With two people,
    // the first answer clears one flag and returns; the second moves the duel on.
    if (!std::exchange(_showing[seat], false) || _showing[otherPlayer(seat)])
        return;
    _duel.finished() ? _handlers.onFinished() : beginTurn();
}

void Match::handle(int seat, const UseInjectionMessage& message) {
    const int card = cardNamed(message.idCard);
    if (useBonus(seat, INJECTION, [card](Duel& duel) { return duel.inject(card); })) {
        broadcast(SendInjectionMessage{seat, message.idCard});
    }
}

void Match::handle(int seat, const UseMaskMessage&) {
    if (useBonus(seat, MASK, &Duel::mask))
        broadcast(SendMaskMessage{seat});
}

void Match::handle(int seat, const UseLockMessage& message) {
    const int card = cardNamed(message.idCard);
    if (useBonus(seat, LOCK, [card](Duel& duel) { return duel.lock(card); })) {
        broadcast(SendLockMessage{seat, message.idCard});
    }
}

void Match::handle(int seat, const UseTrapMessage& message) {
    if (useBonus(seat, TRAP, [&message](Duel& duel) { return duel.trap(message.position); })) {
        broadcast(SendTrapMessage{seat, message.position});
    }
}

/// The bonus takes effect only once it has been paid for.
bool Match::useBonus(int seat, const BonusKind& kind, const std::function<bool(Duel&)>& apply) {
    // Tried on a copy, so a refused or unpaid use leaves the duel in play as it was.
    Duel after = _duel;
    if (!mayAct(seat) || !apply(after))
        return false;

    Transaction transaction(_store);
    int& stock = transaction.get(_contenders[seat].profile.auid).bonusStock[kind.id];
    if (stock <= 0)
        return false;
    --stock;
    // The commit comes before the new state is taken over: if it throws, _duel has not changed.
    transaction.commit();
    _duel = after;
    return true;
}

int Match::cardNamed(std::string_view id) const {
    const auto found = std::ranges::find(_cards, id, &Card::id);
    return found == _cards.end() ? Duel::NONE : static_cast<int>(found - _cards.begin());
}

bool Match::mayAct(int seat) const {
    // While either board still shows the last placement nobody may act, not even the player in
    // turn.
    return seat == _duel.playerInTurn() && !_showing[0] && !_showing[1];
}

void Match::onTimeUp() {
    const int inTurn = _duel.playerInTurn();
    // If seat 0 is in turn and seat 1 is still showing, seat 1 is named, as the turn cannot go on
    // without it; otherwise seat 0 is.
    _handlers.onStalled(_showing[otherPlayer(inTurn)] ? otherPlayer(inTurn) : inTurn);
}

void Match::wait(double seconds, Callback<> then) {
    // The earlier wait must end here, or its deadline would still fire during the new one.
    destroyAndReset(_timer);
    _timer = Timer::after(seconds, std::move(then));
}

} // namespace server
