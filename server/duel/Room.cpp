/*
 * Takes a duel from the first player's entry to its result, driven by client calls, one timer and
 * the match's two callbacks. An entry fills a seat and either waits for an opponent or introduces
 * the two sides. Deck choices and ready signals then pass through advance(), which announces the
 * room and later starts the match. An ending with a winner goes through conclude(), which credits
 * the accounts, sends the results and destroys the room, while a departure before the board is up
 * can hand the empty seat to a computer.
 */
#include "server/duel/Room.h"

#include "platform/Report.h"
#include "platform/time/Timer.h"
#include "server/duel/Rewards.h"
#include "server/store/Store.h"

namespace server {
namespace {

constexpr double ALONE_SECONDS = 3;
constexpr double GUEST_SECONDS = 10;
/// A boss's challenger always enters first.
constexpr int CHALLENGER = 0;

// Returns a seat, not a count: holdings of 6 and 4 give 0, 4 and 6 give 1, and 5 and 5 give DRAW.
int leaderOf(const Duel& duel) {
    if (duel.heldBy(0) == duel.heldBy(1))
        return GameResultMessage::DRAW;
    return duel.heldBy(0) > duel.heldBy(1) ? 0 : 1;
}

} // namespace

Room::Room(Store& store, const Catalogue& catalogue, const Boss* boss, int guest)
    : _store(store), _catalogue(catalogue), _boss(boss), _guest(guest) {}

void Room::tearDown() {
    // The timer and the match go first, since both hold callbacks into this room, which must not
    // run once the seats are empty.
    destroyAndReset(_timer);
    destroyAndReset(_match);
    for (int seat = 0; seat < PLAYERS; ++seat)
        vacate(seat);
    Object::tearDown();
}

template <typename Message>
void Room::broadcast(const Message& message) const {
    for (const auto& seat : _seats) {
        if (seat)
            seat->contender.send(message);
    }
}

bool Room::admits(int accountId, int host) const {
    if (full() || !_seats[0])
        return false;
    // Both sides must name each other: a room opened by account 3 for guest 7 takes only account 7
    // asking for host 3. A player without a host never gets a seat that is kept for somebody.
    return host == 0 ? _guest == 0 : _guest == accountId && _seats[0]->contender.profile.auid == host;
}

// Anyone who is not in seat 0 is reported as seat 1, so callers must pass a client that sits in
// this room.
int Room::seatOf(const Client& client) const {
    return _seats[0] && _seats[0]->contender.client.lock().get() == &client ? 0 : 1;
}

int Room::take(Contender contender) {
    const int seat = _seats[0] ? 1 : 0;
    // Asked before the contender is moved into its seat. A computer starts with its deck chosen
    // and its board ready, so advance() waits only for people.
    const bool computer = !contender.human();
    contender.profile.ind = seat;
    _seats[seat] = Seat{std::move(contender), computer, computer};
    return seat;
}

void Room::enter(Contender player) {
    // Kept here because the player, and its weak link to the client, is moved away while the
    // message is built.
    const Ref<Client> client = player.client.lock();
    client->send(EnterRoomMessage{_boss ? "boss" : "tournament", PLAYERS, take(std::move(player))});
    client->setRoom(refOf(this));
    full() ? introduce() : awaitOpponent();
}

void Room::awaitOpponent() {
    broadcast(RoomStateMessage{1});
    if (_boss)
        return seatComputer();
    // When the time runs out, a computer takes the seat, even one that was kept for a guest.
    wait(_guest == 0 ? ALONE_SECONDS : GUEST_SECONDS, callback(&Room::seatComputer));
}

void Room::seatComputer() {
    // The remaining player can be in either seat, because this also runs after the first player
    // has left. Exactly one seat must be taken.
    const Contender& player = _seats[_seats[0] ? 0 : 1]->contender;
    take(_boss ? Contender::ofBoss(*_boss, _catalogue) : Contender::matching(player, _catalogue));
    introduce();
}

void Room::introduce() {
    broadcast(RoomStateMessage{PLAYERS});
    for (int seat = 0; seat < PLAYERS; ++seat)
        _seats[seat]->contender.send(_seats[otherPlayer(seat)]->contender.profile);
    wait(PATIENCE_SECONDS, callback(&Room::kickSlowest));
    // The flags may already suffice: a player who chose a deck before the opponent left now faces
    // a computer that has chosen too.
    advance();
}

void Room::chooseDeck(const Client& client) {
    _seats[seatOf(client)]->deckChosen = true;
    advance();
}

void Room::setReady(const Client& client) {
    // A signal that comes before the announcement is stored as false and has to be sent again.
    _seats[seatOf(client)]->ready = _announced;
    advance();
}

// Runs after each change of the flags and may be called at any time: it does nothing until both
// decks are chosen, nor once a match exists.
void Room::advance() {
    if (_match || !all(&Seat::deckChosen))
        return;
    // A replaced opponent can bring the room here again, and the exchange keeps the announcement
    // from going out twice.
    if (!std::exchange(_announced, true))
        broadcast(RoomReadyMessage{});
    if (!all(&Seat::ready))
        return;

    // Without this, kickSlowest() could still fire during the match.
    destroyAndReset(_timer);
    _match = make<Match>(std::array{_seats[0]->contender, _seats[1]->contender}, _store,
                         Match::Handlers{callback(&Room::finish), callback(&Room::kick)});
    // Started only once _match is set, since finish() and withdraw() read it.
    _match->start();
}

bool Room::all(bool Seat::*flag) const {
    return full() && (*_seats[0]).*flag && (*_seats[1]).*flag;
}

void Room::leave(const Client& client) {
    const int seat = seatOf(client);
    // Told before the withdrawal, which may introduce a computer in the same seat or destroy the
    // room.
    if (const auto& other = _seats[otherPlayer(seat)])
        other->contender.send(PlayerLeftMessage{seat});
    withdraw(seat);
}

void Room::kickSlowest() {
    // Judges the step that the room is waiting for. If neither side has done it, seat 0 goes; a
    // computer has both flags set and is never the one kicked.
    const bool firstIsWaiting = _announced ? _seats[0]->ready : _seats[0]->deckChosen;
    const int seat = firstIsWaiting ? 1 : 0;
    // Before the board is up, a game makes room for a new opponent only when the old one has "left".
    _seats[seat]->contender.send(PlayerKickMessage{seat});
    _seats[otherPlayer(seat)]->contender.send(PlayerLeftMessage{seat});
    withdraw(seat);
}

void Room::kick(int seat) {
    broadcast(PlayerKickMessage{seat});
    withdraw(seat);
}

void Room::withdraw(int seat) {
    const auto& other = _seats[otherPlayer(seat)];
    const bool somebodyStays = other && other->contender.human();
    // A game that already shows the board takes its opponent's leaving for the end.
    if (_match || (somebodyStays && other->ready))
        return stop(seat);

    // After the announcement the leaver's game awaits an end and a result, so it gets a draw at
    // its present rank. No account is touched.
    if (_announced) {
        const Contender& leaver = _seats[seat]->contender;
        leaver.send(GameStopMessage{});
        leaver.send(GameResultMessage{.winner = GameResultMessage::DRAW, .rank = leaver.profile.rank, .cond = 1});
    }
    // Must come before seatComputer(), which finds the free seat by its being empty.
    vacate(seat);
    somebodyStays ? seatComputer() : destroy();
}

void Room::vacate(int seat) {
    // The seat is emptied before the client hears of it. An empty seat, or one without a live
    // client, needs nothing more.
    const auto left = std::exchange(_seats[seat], std::nullopt);
    if (const Ref<Client> client = left ? left->contender.client.lock() : nullptr)
        client->setRoom(nullptr);
}

void Room::finish() {
    const Duel& duel = _match->duel();
    GameResultMessage result{.winner = leaderOf(duel)};
    if (_boss) {
        const bool met =
            _boss->condition.metBy(duel.capturesBy(CHALLENGER), duel.weakeningsBy(CHALLENGER), duel.heldBy(CHALLENGER));
        result.goal = met ? 1 : 0;
        // A boss is beaten only if its condition is met too: a challenger who leads 6 to 4 but
        // misses it has goal 0 and loses to seat 1.
        if (result.winner == CHALLENGER && !met)
            result.winner = otherPlayer(CHALLENGER);
    }
    conclude(GameEndMessage{}, result, std::nullopt);
}

// The one who stayed wins, whatever the board says.
void Room::stop(int quitter) {
    conclude(GameStopMessage{}, {.winner = otherPlayer(quitter), .cond = 1}, quitter);
}

// The games ask for their new balances as soon as they hear of the end, so the credit comes first.
template <typename Message>
void Room::conclude(const Message& ending, const GameResultMessage& common, std::optional<int> quitter) {
    const auto results = credit(common, quitter);
    broadcast(ending);
    for (int seat = 0; seat < PLAYERS; ++seat)
        _seats[seat]->contender.send(results[seat]);
    // Comes last, because tearDown() empties the seats that the results are sent to.
    destroy();
}

std::array<GameResultMessage, PLAYERS> Room::credit(const GameResultMessage& common, std::optional<int> quitter) {
    std::array<GameResultMessage, PLAYERS> uncredited{common, common};
    for (int seat = 0; seat < PLAYERS; ++seat)
        uncredited[seat].rank = _seats[seat]->contender.profile.rank;
    try {
        // Credits go into a copy, so that the early return and the failure path still have the
        // plain results with the old ranks.
        auto results = uncredited;
        Transaction transaction(_store);
        if (!counts(transaction, quitter))
            return uncredited;
        for (int seat = 0; seat < PLAYERS; ++seat) {
            const Contender& contender = _seats[seat]->contender;
            if (!contender.human())
                continue;
            creditOutcome(transaction.get(contender.profile.auid), outcomeFor(seat, common.winner, quitter),
                          results[seat]);
        }
        transaction.commit();
        return results;
    } catch (const StoreError& error) {
        report(Problem::Error, std::string("The server could not record a duel: ") + error.what());
        // A win that was not recorded must not move the game on to the next boss.
        for (GameResultMessage& result : uncredited)
            result = {.winner = GameResultMessage::DRAW, .rank = result.rank, .cond = 1};
        return uncredited;
    }
}

/// A duel left before its first card was not played, and pays nobody; nor do two people's duels beyond the first few
/// of the day. Counts the duel if it pays.
bool Room::counts(Transaction& transaction, std::optional<int> quitter) const {
    // Without a quitter the duel was played to its end, so only a departure needs this test.
    if (quitter && (!_match || _match->duel().placedCards() == 0))
        return false;
    if (_boss || !_seats[0]->contender.human() || !_seats[1]->contender.human())
        return true;
    // Counted in the transaction that also credits the duel, so both are committed together or not
    // at all.
    return countDuelBetween(transaction.get(_seats[0]->contender.profile.auid),
                            transaction.get(_seats[1]->contender.profile.auid));
}

Outcome Room::outcomeFor(int seat, int winner, std::optional<int> quitter) const {
    using enum Outcome::Verdict;
    using enum Outcome::Opponent;
    // An empty quitter equals no seat, so the loser of a finished duel is Lost. If seat 1 quits,
    // seat 0 has Won and seat 1 has Abandoned.
    const auto decided = winner == seat ? Won : quitter == seat ? Abandoned : Lost;
    const auto person = _guest == 0 ? Stranger : Friend;
    return {.verdict = winner == GameResultMessage::DRAW ? Drawn : decided,
            .boss = _boss,
            .opponent = _seats[otherPlayer(seat)]->contender.human() ? person : Computer};
}

void Room::wait(double seconds, Callback<> then) {
    // There is one timer for all waits: the one set by introduce() calls off the computer that
    // awaitOpponent() had scheduled.
    destroyAndReset(_timer);
    _timer = Timer::after(seconds, std::move(then));
}

} // namespace server
