// Two seats, from the first player's entry to the result: it finds the opponent, waits until both sides are ready,
// runs their match, and pays out.
#pragma once

#include "server/duel/Match.h"

namespace server {

struct Outcome;
class Transaction;

class Room : public Object {
public:
    /// `boss` is null for a ranked duel. A `guest` other than 0 is the one account that the second seat is kept for.
    Room(Store& store, const Catalogue& catalogue, const Boss* boss, int guest);

    /// Whether a player who asks for a ranked duel may take the second seat. `host` is the account whom that player has
    /// agreed to meet, or 0.
    bool admits(int accountId, int host) const;
    void enter(Contender player);
    void leave(const Client& client);

    void chooseDeck(const Client& client);
    void setReady(const Client& client);

    /// Null before the start and after the end.
    Ref<Match> match() const { return _match; }
    int seatOf(const Client& client) const;

protected:
    void tearDown() override;

private:
    struct Seat {
        Contender contender;
        bool deckChosen = false;
        /// Its board is on screen.
        bool ready = false;
    };

    int take(Contender contender);
    void awaitOpponent();
    void seatComputer();
    void introduce();
    void advance();
    void kickSlowest();
    void kick(int seat);
    void withdraw(int seat);
    void vacate(int seat);

    void finish();
    void stop(int quitter);
    bool counts(Transaction& transaction, std::optional<int> quitter) const;
    Outcome outcomeFor(int seat, int winner, std::optional<int> quitter) const;
    std::array<GameResultMessage, PLAYERS> credit(const GameResultMessage& common, std::optional<int> quitter);
    template <typename Message>
    void conclude(const Message& ending, const GameResultMessage& common, std::optional<int> quitter);

    template <typename Message>
    void broadcast(const Message& message) const;
    bool full() const { return _seats[0] && _seats[1]; }
    bool all(bool Seat::*flag) const;
    void wait(double seconds, Callback<> then);

    Store& _store;
    const Catalogue& _catalogue;
    const Boss* _boss;
    int _guest;
    std::array<std::optional<Seat>, PLAYERS> _seats;
    /// The room has been reported ready: from then on the games expect an end and a result.
    bool _announced = false;
    Ref<Match> _match;
    Ref<Timer> _timer;
};

} // namespace server
