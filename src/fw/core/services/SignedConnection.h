#pragma once

#include "fw/core/services/RequestSigner.h"
#include "fw/tools/loggers/ILogger.h"
#include "platform/net/RemoteConnection.h"

namespace fw {

/// The connection under the remote and the cloud adapters: it reopens on a freshly signed URL for every call.
/// A failure of the transport is only logged.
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
    };

    SignedConnection(const Dialect& dialect, LogCaller owner) : _dialect(dialect), _owner(owner) {}

    void connect(const std::string& url);
    /// Before the first `connect` nothing is sent, and no callback runs.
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
