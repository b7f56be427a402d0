#include "server/duel/Challenges.h"

#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

#include <climits>

namespace server {
namespace {

using Answer = AnswerChallengeMessage;

/// A little longer than the toast that the challenged player sees.
constexpr double ANSWER_SECONDS = 15;
/// From the acceptance to the request for a room.
constexpr double PACT_SECONDS = 15;
/// A player asks for a revenge once a duel, or challenges a friend or two from the list.
constexpr double ASKS_AT_ONCE = 3;
constexpr double SECONDS_PER_ASK = 1;

} // namespace

Challenges::Challenges() : _asks(ASKS_AT_ONCE, SECONDS_PER_ASK) {}

// Whatever is refused here is refused before anything costs the store.
void Challenges::ask(Client& challenger, const AskGameMessage& message, Client* challenged,
                     const std::function<std::string()>& challengerName) {
    if (!_asks.take(challenger.accountId()))
        return challenger.send(ChallengeResultMessage{message.player, Answer::REFUSED});
    // A computer opponent is always game: the room that follows seats one.
    if (message.player < 0)
        return challenger.send(ChallengeResultMessage{message.player, Answer::ACCEPTED});
    const Pair pair{message.player, challenger.accountId()};
    if (_pending.contains(pair))
        return;

    const bool available = challenged && challenged != &challenger && !challenged->room();
    if (!available || challenger.room())
        return challenger.send(ChallengeResultMessage{message.player, Answer::REFUSED});

    _pending[pair] = {refOf(&challenger), Timer::after(ANSWER_SECONDS, callback(&Challenges::settle, pair.first,
                                                                                pair.second, Answer::TIMED_OUT))};
    challenged->send(ChallengeAskMessage{challenger.accountId(), message.replay, challengerName()});
}

void Challenges::answer(const Client& challenged, const AnswerChallengeMessage& message) {
    if (_pending.contains({challenged.accountId(), message.player})) {
        const bool known = message.answer == Answer::ACCEPTED || message.answer == Answer::TIMED_OUT;
        settle(challenged.accountId(), message.player, known ? message.answer : Answer::REFUSED);
    }
}

void Challenges::forget(const Client& client) {
    const int id = client.accountId();
    std::vector<Pair> asked;
    for (auto pending = _pending.lower_bound({id, INT_MIN}); pending != _pending.end() && pending->first.first == id;
         ++pending)
        asked.push_back(pending->first);
    for (const auto& [challengedId, challengerId] : asked)
        settle(challengedId, challengerId, Answer::REFUSED);
    _pacts.erase(id);
}

void Challenges::rejoin(Client& client) {
    for (auto& [pair, pending] : _pending) {
        if (pair.second == client.accountId())
            pending.challenger = refOf(&client);
    }
}

void Challenges::settle(int challengedId, int challengerId, int answer) {
    const Pending pending = std::move(_pending.extract({challengedId, challengerId}).mapped());
    pending.timeOut->destroy();
    const Ref<Client> challenger = pending.challenger.lock();
    if (!challenger)
        return;

    // An acceptance would pull a challenger who has found another duel meanwhile off the board.
    if (challenger->room())
        answer = Answer::REFUSED;
    if (answer == Answer::ACCEPTED) {
        const double until = WallClock::uptime() + PACT_SECONDS;
        _pacts[challengedId] = {challengerId, until};
        _pacts[challengerId] = {challengedId, until};
    }
    challenger->send(ChallengeResultMessage{challengedId, answer});
}

int Challenges::takePartner(int accountId) {
    const auto pact = _pacts.extract(accountId);
    return pact && WallClock::uptime() < pact.mapped().until ? pact.mapped().partner : 0;
}

} // namespace server
