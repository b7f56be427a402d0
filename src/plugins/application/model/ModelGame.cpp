/*
 * Holds the state of a duel: the hands by seat, the board as a row of cells that may be null, and
 * the masks, locks and traps. `initGame` clears the last duel, `initializeBoard` creates the
 * cells, without which `placeCard` refuses every card, and `endGame` empties hands and board. A
 * placed card is listed both in its hand and on the board. Scores are therefore counted from the
 * hands, by each card's current holder.
 */
#include "plugins/application/model/ModelGame.h"

#include "fw/tools/loggers/Log.h"
#include "platform/time/Random.h"
#include "plugins/application/commands/events/GameLBEvent.h"

#include <algorithm>

namespace game {
namespace {

Ref<Card> findById(const Cards& cards, std::string_view id) {
    // Free cells are null, so the card is tested before its id is read.
    const auto found = std::ranges::find_if(cards, [&](const Ref<Card>& card) { return card && card->id == id; });
    return found == cards.end() ? nullptr : *found;
}

} // namespace

// `vsType`, `nbGames`, `winner` and `result` are not reset here and keep their values from before.
void ModelGame::initGame(int players) {
    turn = 0;
    status = IN_ROOM;
    nbPlayers = players;
    _tabPlayers = {};
    _tabHands = {};
    _tabCards.clear();
    bonusMask = {};
    nbPartMask = {};
    traps = {};
    lockCards.clear();
}

void ModelGame::initializeBoard(int boardSide) {
    status = IN_GAME;
    side = boardSide;
    // A side of 3 gives nine empty cells, numbered 0 to 8; any cards left on the board are
    // dropped.
    _tabCards.assign(side * side, nullptr);
}

void ModelGame::endGame() {
    // Counted before the hands are cleared, or the result would be 0.
    _nbWinCards = heldBy(_currentIdPlayer);
    status = OUT;
    _tabHands = {};
    _tabCards.clear();
    nbPlayers = 0;
}

void ModelGame::addPlayer(Ref<MyUserVo> user, int index, bool current) {
    _tabPlayers.at(index) = std::move(user);
    if (current)
        _currentIdPlayer = index;
}

void ModelGame::addCardToPlayer(const Ref<Card>& card, int player) {
    _tabHands.at(player).push_back(card);
    // The holder is set here, whereas `addCardsToPlayer` takes the cards with the holders they
    // already have.
    card->holder = player;
}

Ref<Card> ModelGame::getCardFromPlayer(std::string_view id, int player) const {
    return findById(_tabHands.at(player), id);
}

Ref<Card> ModelGame::getRandomCard(int player) const {
    Cards candidates = _tabHands.at(player);
    // Placed cards stay in the hand's list, so they are filtered out of this copy.
    std::erase_if(candidates, [&](const Ref<Card>& card) { return getIndexCard(card) >= 0; });
    return candidates.empty() ? nullptr : candidates[Random::shared().below(candidates.size())];
}

int ModelGame::placeCard(const Ref<Card>& card, int cell) {
    if (cell < 0 || cell >= std::ssize(_tabCards) || _tabCards[cell]) {
        Log::e("Attention, emplacement déjà pris", this);
        return -1;
    }
    _tabCards[cell] = card;
    // `changeHolder` does not refresh this number, so a capture shows in it only from the next
    // placement or `endGame`.
    _nbWinCards = heldBy(_currentIdPlayer);
    return cell;
}

Ref<Card> ModelGame::removeCard(int cell) {
    // Empties the cell and returns its card in one step; the card stays in its player's hand list.
    if (getCard(cell))
        return std::exchange(_tabCards[cell], nullptr);
    Log::e("Attention, emplacement déjà vide", this);
    return nullptr;
}

Ref<Card> ModelGame::getCard(int cell) const {
    return cell >= 0 && cell < std::ssize(_tabCards) ? _tabCards[cell] : nullptr;
}

int ModelGame::getIndexCard(const Ref<Card>& card) const {
    const auto found = std::ranges::find(_tabCards, card);
    // A null card would match the first free cell, hence the test on `card` as well.
    return card && found != _tabCards.end() ? static_cast<int>(found - _tabCards.begin()) : -1;
}

Ref<Card> ModelGame::getCardById(std::string_view id) const {
    return findById(_tabCards, id);
}

Cards ModelGame::getOpponentCardsAround(int cell, int player) const {
    Cards around;
    for (const int neighbour : neighboursOf(cell, side))
        if (const Ref<Card> card = getCard(neighbour); card && card->holder == player)
            around.push_back(card);
    return around;
}

std::vector<int> ModelGame::getFreeBoxes() const {
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(_tabCards); ++cell)
        if (!_tabCards[cell])
            cells.push_back(cell);
    return cells;
}

void ModelGame::changeHolder(const Ref<Card>& card, int holder) {
    card->holder = holder;
    // Both scores are counted after the change, the local player's first.
    dispatch(GameLBEvent::UPDATE_SCORE, heldBy(_currentIdPlayer), heldBy(otherPlayer(_currentIdPlayer)));
}

void ModelGame::newTurn() {
    ++turn;
    for (int player = 0; player < PLAYERS; ++player)
        nbPartMask[player] += bonusMask[player];
}

void ModelGame::removeMask(int player) {
    bonusMask.at(player) = false;
    nbPartMask.at(player) = 0;
}

Ref<Card> ModelGame::injectCard(std::string_view id, int player) {
    const Ref<Card> card = getCardFromPlayer(id, player);
    if (card)
        card->boost(1);
    else
        Log::e("error inject", this);
    return card;
}

void ModelGame::addLockCard(std::string_view id, int player) {
    const Ref<Card> card = getCardFromPlayer(id, player);
    if (!card)
        return Log::e("error lock", this);
    card->locked = true;
    // The current `turn` is stored as the start of the lock. New locks go to the end, so the
    // oldest stays first.
    lockCards.push_back({card, turn, player});
}

void ModelGame::removeLockCard(int position) {
    // `position` is an index into `lockCards`; a bad one throws before anything changes. Later
    // entries move down by one, so remove several from the back.
    lockCards.at(position).card->locked = false;
    lockCards.erase(lockCards.begin() + position);
}

int ModelGame::heldBy(int player) const {
    int held = 0;
    // Both hands are searched because a captured card stays in the hand it was dealt to. With five
    // cards each and two captured by seat 0, seat 0 holds 7 and seat 1 holds 3.
    for (const Cards& hand : _tabHands)
        held += static_cast<int>(std::ranges::count(hand, player, &Card::holder));
    return held;
}

} // namespace game
