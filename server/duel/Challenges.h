// Relays challenges between players, times them out, and remembers who has agreed to meet whom.
#pragma once

#include "server/duel/Client.h"

#include <functional>
#include <map>

namespace server {

class Challenges : public Object {
public:
    /// `challenged` is null when that account is not online; `challengerName` is read only for an ask that is relayed.
    /// Every ask is answered in the end: one that repeats an ask still pending is answered with it.
    void ask(Client& challenger, const AskGameMessage& message, Client* challenged,
             const std::function<std::string()>& challengerName);
    void answer(const Client& challenged, const AnswerChallengeMessage& message);

    /// Refuses, on its behalf, whatever a client who has gone was asked, and drops what it asked.
    void forget(const Client& client);

    /// The account that this one has just agreed to meet, or 0. It is told once.
    int takePartner(int accountId);

private:
    /// The challenged account, then the challenger's.
    using Pair = std::pair<int, int>;

    struct Pending {
        Weak<Client> challenger;
        Ref<Timer> timeOut;
    };

    struct Pact {
        int partner = 0;
        double until = 0;
    };

    void settle(int challengedId, int challengerId, int answer);

    /// A player may be asked by several at once, and by each one thing at a time.
    std::map<Pair, Pending> _pending;
    std::map<int, Pact> _pacts;
};

} // namespace server
