#include "server/duel/Challenges.h"

#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

namespace server {
namespace {

using Answer = AnswerChallengeMessage;

/// A little longer than the toast that the challenged player sees.
constexpr double ANSWER_SECONDS = 15;
/// From the acceptance to the request for a room.
constexpr double PACT_SECONDS = 15;

} // namespace

void Challenges::ask(Client& challenger, const std::string& challengerName, const AskGameMessage& message,
                     Client* challenged) {
    // A computer opponent is always game: the room that follows seats one.
    if (message.player < 0)
        return challenger.send(ChallengeResultMessage{message.player, Answer::ACCEPTED});

    const bool available =
        challenged && challenged != &challenger && !challenged->room() && !_pending.contains(message.player);
    if (!available || challenger.room())
        return challenger.send(ChallengeResultMessage{message.player, Answer::REFUSED});

    _pending[message.player] = {
        refOf(&challenger), challenger.accountId(),
        Timer::after(ANSWER_SECONDS, callback(&Challenges::settle, message.player, Answer::TIMED_OUT))};
    challenged->send(ChallengeAskMessage{challenger.accountId(), message.replay, challengerName});
}

void Challenges::answer(const Client& challenged, const AnswerChallengeMessage& message) {
    const auto pending = _pending.find(challenged.accountId());
    if (pending != _pending.end() && pending->second.challengerId == message.player) {
        const bool known = message.answer == Answer::ACCEPTED || message.answer == Answer::TIMED_OUT;
        settle(challenged.accountId(), known ? message.answer : Answer::REFUSED);
    }
}

void Challenges::forget(const Client& client) {
    if (_pending.contains(client.accountId()))
        settle(client.accountId(), Answer::REFUSED);
    _pacts.erase(client.accountId());
}

void Challenges::settle(int challengedId, int answer) {
    const Pending pending = std::move(_pending.extract(challengedId).mapped());
    pending.timeOut->destroy();
    const Ref<Client> challenger = pending.challenger.lock();
    if (!challenger)
        return;

    // An acceptance would pull a challenger who has found another duel meanwhile off the board.
    if (challenger->room())
        answer = Answer::REFUSED;
    if (answer == Answer::ACCEPTED) {
        const double until = WallClock::uptime() + PACT_SECONDS;
        _pacts[challengedId] = {pending.challengerId, until};
        _pacts[pending.challengerId] = {challengedId, until};
    }
    challenger->send(ChallengeResultMessage{challengedId, answer});
}

int Challenges::takePartner(int accountId) {
    const auto pact = _pacts.extract(accountId);
    return pact && WallClock::uptime() < pact.mapped().until ? pact.mapped().partner : 0;
}

} // namespace server
