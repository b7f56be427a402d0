// The copies of trades that their receivers hold, kept in a table of their own rather than in the receivers' records:
// anybody may propose a trade to anybody, and what strangers send must not weigh on every call of the one they send
// it to. The proposer's copy stays in the proposer's record.
#pragma once

#include "server/store/Account.h"

#include <optional>

namespace server {

class Transaction;

class ReceivedTrades {
public:
    explicit ReceivedTrades(Transaction& store) : _store(store) {}

    /// By the sender's account id.
    std::map<int, Trade> of(int receiverId);
    std::optional<Trade> find(int receiverId, int senderId);
    /// Replaces the receiver's copy of a trade from the same sender. Of the outcomes that the receiver has yet to
    /// see, only the latest few are kept.
    void put(int receiverId, const Trade& trade);
    void erase(int receiverId, int senderId);
    /// Those that wait for the receiver's answer.
    int waiting(int receiverId);

private:
    Transaction& _store;
};

} // namespace server
