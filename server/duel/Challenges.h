// Relays challenges between players, times them out, and remembers who has agreed to meet whom.
#pragma once

#include "server/duel/Client.h"

#include <map>

namespace server {

class Challenges : public Object {
public:
    /// `challenged` is null when that account is not online. Every ask is answered in the end.
    void ask(Client& challenger, const std::string& challengerName, const AskGameMessage& message, Client* challenged);
    void answer(const Client& challenged, const AnswerChallengeMessage& message);

    /// Refuses, on its behalf, whatever a client who has gone was asked.
    void forget(const Client& client);

    /// The account that this one has just agreed to meet, or 0. It is told once.
    int takePartner(int accountId);

private:
    struct Pending {
        Weak<Client> challenger;
        int challengerId = 0;
        Ref<Timer> timeOut;
    };

    struct Pact {
        int partner = 0;
        double until = 0;
    };

    void settle(int challengedId, int answer);

    /// By the challenged account: a player is asked one thing at a time.
    std::map<int, Pending> _pending;
    std::map<int, Pact> _pacts;
};

} // namespace server
