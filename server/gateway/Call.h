// One remote call as its handler sees it: the arguments, the caller, and the transaction that it runs in.
#pragma once

#include "server/Catalogue.h"
#include "server/gateway/CallWatch.h"
#include "server/gateway/DecodedRequests.h"
#include "server/gateway/SlowWork.h"
#include "server/social/FailedSignIns.h"
#include "server/social/ScaledPortraits.h"
#include "server/store/AccountPreset.h"
#include "server/store/Store.h"

#include <functional>

namespace server {

/// Thrown by a handler for a call that the game would never make. The caller gets a fault and nothing changes.
/// A refusal that a player can meet, such as a price too high, is an answer instead: false or 0.
class Fault : public std::runtime_error {
public:
    static constexpr std::string_view BAD_SIGNATURE = "Client.BadSignature";
    static constexpr std::string_view BAD_SESSION = "Client.BadSession";
    static constexpr std::string_view BAD_ARGUMENT = "Client.BadArgument";
    static constexpr std::string_view UNKNOWN_CALL = "Client.UnknownCall";
    /// The caller's address has made as many accounts today as it may.
    static constexpr std::string_view TOO_MANY_ACCOUNTS = "Client.TooManyAccounts";
    static constexpr std::string_view SERVER_ERROR = "Server.Error";

    Fault(std::string_view code, const std::string& description) : std::runtime_error(description), code(code) {}

    std::string_view code;
};

/// What the gateway's calls share.
struct GatewayServices {
    Store& store;
    const Catalogue& catalogue;
    std::string signingString;
    int duelPort = 0;
    /// Whether what costs nothing is bounded by the caller's address, as it must be where strangers reach the server.
    bool boundPerAddress = true;
    /// Tells an account, if it is online, that its inbox has changed.
    std::function<void(int accountId)> notifyInbox;
    std::optional<AccountPreset> nextAccount;
    /// For the accounts that `nextAccount` leaves alone.
    std::optional<AccountPreset> everyNewAccount;
    CallWatch watch;
    DecodedRequests decoded;
    Ref<SlowWork> slowWork = make<SlowWork>();
    FailedSignIns failedSignIns;
    ScaledPortraits portraits;
};

class Call {
public:
    Call(GatewayServices& services, const Value::List& arguments, std::string sessionId, std::string localAddress,
         std::string peerAddress = {});

    // The arguments by position. Each throws a `Fault` when the argument is absent or of another type.
    /// A whole number, or a text that spells one.
    int integer(std::size_t index) const;
    /// Valid UTF-8 of at most 4096 bytes.
    std::string text(std::size_t index) const;
    /// A list of such texts.
    std::vector<std::string> texts(std::size_t index) const;
    /// Small and shallow enough to be stored in an account.
    const Value& record(std::size_t index) const;
    /// Unchecked; undefined when absent.
    const Value& argument(std::size_t index) const;

    /// The caller's account, to be changed in place. Throws a `Fault` without a valid session.
    Account& player();
    Transaction& store() { return _transaction; }
    const Catalogue& catalogue() const { return _services.catalogue; }
    GatewayServices& services() { return _services; }
    /// The address under which the caller reached this machine.
    const std::string& localAddress() const { return _localAddress; }
    /// The caller's own address; empty for a call made inside the process.
    const std::string& peerAddress() const { return _peerAddress; }

    /// Sends the account an inbox receipt once the call has been committed.
    void notifyInbox(int accountId) { _inboxesChanged.insert(accountId); }

    /// The gateway's step, after the handler has answered.
    void commit();

private:
    GatewayServices& _services;
    const Value::List& _arguments;
    std::string _sessionId;
    std::string _localAddress;
    std::string _peerAddress;
    Transaction _transaction;
    Account* _player = nullptr;
    std::set<int> _inboxesChanged;
};

} // namespace server
