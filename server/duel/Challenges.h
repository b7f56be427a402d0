// Relays challenges between players, times them out, and remembers who has agreed to meet whom.
#pragma once

#include "server/duel/Allowance.h"
#include "server/duel/Client.h"

#include <functional>
#include <map>

namespace server {

/// What a player may ask, and the one ask pending for each player asked, go with the account, not its link.
class Challenges : public Object {
public:
    Challenges();

    /// `challenged` is null when that account is not online; `challengerName` is read only for an ask that is relayed.
    /// Every ask is answered in the end: one that repeats an ask still pending is answered with it.
    void ask(Client& challenger, const AskGameMessage& message, Client* challenged,
             const std::function<std::string()>& challengerName);
    void answer(const Client& challenged, const AnswerChallengeMessage& message);

    /// Refuses, on its behalf, whatever a client who has gone was asked. What it asked waits for its answer, which
    /// goes to the account's next link if it logs in again meanwhile.
    void forget(const Client& client);
    /// A new link of the account: its pending asks are answered there.
    void rejoin(Client& client);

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
    /// By account: each ask reaches another player's screen.
    Allowances<int> _asks;
};

} // namespace server
