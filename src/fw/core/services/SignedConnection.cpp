/*
 * Sends each call over a connection of its own, opened on the stored URL plus newly signed
 * parameters. `connect` has to come first because it supplies that URL. The signer lives as long
 * as this object, so its stamps keep rising from call to call.
 */
#include "fw/core/services/SignedConnection.h"

#include "fw/core/services/AMFRequest.h"
#include "fw/tools/loggers/Secrets.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/Loop.h"

namespace fw {
namespace {

constexpr const char* NOT_A_GATEWAY = "The gateway has no web address.";

} // namespace

void SignedConnection::connect(const std::string& url) {
    _url = url;
    open();
}

// The old connection goes first, so a URL that is not a web address leaves `_connection` empty,
// which is what `call` tests.
void SignedConnection::open() {
    _dialect.logStep(_dialect.connecting + maskSession(*_url) + _params, _owner, {});
    _connection.reset();
    if (isWebUrl(*_url))
        _connection.emplace(*_url + _params);
    else
        _dialect.logFailure(errorRecord(NOT_A_GATEWAY), _owner, {});
}

void SignedConnection::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError,
                            const Value::List& arguments) {
    if (!_url) {
        _dialect.logFailure(_dialect.notConnected, _owner, {});
        // Posted to the loop so that the callback does not run inside the caller's own `call`.
        if (_dialect.reportsEveryFailure)
            Loop::post([onError, reason = Value(_dialect.notConnected)] { onError(reason); });
        return;
    }
    // Has to precede `open`, which appends `_params` to the URL.
    _params = _dialect.nextQuery(_signer, *_url);
    open();
    if (!_connection)
        return onError(NOT_A_GATEWAY);

    _dialect.logStep(_dialect.calling + method + " - " + maskArguments(arguments), _owner, {});
    const auto request = make<AMFRequest>(std::move(onComplete), std::move(onError));
    // Captures values rather than `this`, so a late failure does not reach back into this object.
    const auto onTransportError = [write = _dialect.logFailure, owner = _owner, report = _dialect.reportsEveryFailure,
                                   failure = request->failureHandler()](const std::string& reason) {
        if (report)
            failure(Value(reason));
        else
            write(errorRecord(reason), owner, {});
    };
    _connection->call(method, arguments, {request->successHandler(), request->failureHandler(), onTransportError});
}

} // namespace fw
