// The memory that decoded requests hold while their calls wait for their turns, within one budget for all callers. A
// holder of addresses (see `holderOf`) has at most one request decoded at a time, which costs it nothing, since it is
// served one call a turn anyway; the others wait undecoded, and so does every request once the budget is spent, until
// the holders before them in turn have been served.
#pragma once

#include "platform/data/Remoting.h"
#include "platform/events/Callback.h"
#include "server/Prelude.h"

#include <deque>
#include <map>

namespace server {

class DecodedRequests {
public:
    /// What every decoded request together may hold.
    static constexpr std::size_t BUDGET = std::size_t{64} << 20U;
    /// What one request may unfold to, which is set aside before it is decoded.
    static constexpr std::size_t LARGEST = std::size_t{4} << 20U;

    /// Sets `LARGEST` aside for the holder and returns true, or, when it may not decode now, calls `granted` with the
    /// same done once it may. Nothing is called once its owner has gone.
    bool take(const std::string& holder, Callback<> granted);
    /// After the decoding, and as its answers come: what the request really holds.
    void keep(const std::string& holder, std::size_t bytes);
    /// Once the request has been answered or dropped.
    void give(const std::string& holder);
    /// For a request dropped while it waits.
    void withdraw(const std::string& holder, const Callback<>& granted);

    std::size_t held() const { return _held; }

private:
    bool mayTake(const std::string& holder) const;
    void grant();

    std::map<std::string, std::size_t, std::less<>> _holders;
    std::size_t _held = 0;
    /// By holder, and the holders in the order in which their turn comes.
    std::map<std::string, std::deque<Callback<>>, std::less<>> _waiting;
    std::deque<std::string> _turns;
};

/// What a decoded value holds, reckoned as the decoder bounds it: each value, and its texts and bytes.
std::size_t decodedSize(const Value& value);
std::size_t decodedSize(const RemotingPacket& packet);

} // namespace server
