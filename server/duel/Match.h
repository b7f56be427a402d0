// A duel in play, from the deal to the last placement: it checks what the players ask for, tells both what happened,
// and plays the computer's side.
#pragma once

#include "server/duel/Contender.h"

namespace server {

class Store;

/// How long the server waits for anything that a player owes it.
inline constexpr double PATIENCE_SECONDS = 60;

/// `seat` is always the seat of the connection that asked, never the one that its message names.
class Match : public Object {
public:
    struct Handlers {
        /// The board is full, and everybody has seen it.
        Callback<> onFinished;
        /// The player in that seat has kept the other waiting too long.
        Callback<int> onStalled;
    };

    Match(std::array<Contender, PLAYERS> contenders, Store& store, Handlers handlers);

    void start();
    const Duel& duel() const { return _duel; }

    void handle(int seat, const PlaceCardMessage& message);
    void handle(int seat, const TurnReadyMessage& message);
    // A use that is not allowed is not echoed, and costs nothing.
    void handle(int seat, const UseInjectionMessage& message);
    void handle(int seat, const UseMaskMessage& message);
    void handle(int seat, const UseLockMessage& message);
    void handle(int seat, const UseTrapMessage& message);

protected:
    void tearDown() override;

private:
    template <typename Message>
    void broadcast(const Message& message) const;
    int cardNamed(std::string_view id) const;
    bool mayAct(int seat) const;
    bool useBonus(int seat, const BonusKind& kind, const std::function<bool(Duel&)>& apply);

    void beginTurn();
    void playComputer();
    void play(Duel::Move move);
    void onTimeUp();
    void wait(double seconds, Callback<> then);

    std::array<Contender, PLAYERS> _contenders;
    Store& _store;
    Handlers _handlers;
    /// Numbered as in `Duel`.
    Cards _cards;
    Duel _duel;
    /// The players whose boards are still showing the last placement.
    std::array<bool, PLAYERS> _showing{};
    Ref<Timer> _timer;
};

} // namespace server
