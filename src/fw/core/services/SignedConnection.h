#pragma once

#include "fw/core/services/RequestSigner.h"
#include "fw/tools/loggers/ILogger.h"
#include "platform/net/RemoteConnection.h"

namespace fw {

/// The connection under the remote and the cloud adapters: it reopens on a freshly signed URL for every call.
/// A failure of the transport is logged; the cloud's callers, which retry, are told of it too.
class SignedConnection {
public:
    /// Where the two kinds of adapter differ.
    struct Dialect {
        using LogLevel = void (*)(const Value&, LogCaller, const Value&);

        std::string (*nextQuery)(RequestSigner& signer, std::string_view url);
        LogLevel logStep;
        LogLevel logFailure;
        const char* connecting;
        const char* calling;
        const char* notConnected;
        /// Whether a failed transport, and a call before the first `connect`, reach the call's error callback too, on
        /// a later turn. The game's own calls have neither time-out nor retry, and leave their screens to wait.
        bool reportsEveryFailure = false;
    };

    SignedConnection(const Dialect& dialect, LogCaller owner) : _dialect(dialect), _owner(owner) {}

    void connect(const std::string& url);
    /// Before the first `connect` nothing is sent, and no callback runs unless the dialect reports every failure.
    void call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError,
              const Value::List& arguments);

private:
    void open();

    const Dialect& _dialect;
    LogCaller _owner;
    std::optional<std::string> _url;
    std::string _params;
    std::optional<RemoteConnection> _connection;
    RequestSigner _signer;
};

} // namespace fw
