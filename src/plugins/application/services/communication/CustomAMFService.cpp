/*
 * Sends remote calls to the URL kept by connect(), each with a freshly signed query and a
 * connection of its own. An answer goes to one of the request's two handlers, a transport failure
 * to the third callback.
 */
#include "plugins/application/services/communication/CustomAMFService.h"

#include "fw/core/services/AMFRequest.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/Secrets.h"
#include "platform/net/RemoteConnection.h"

namespace game {

void CustomAMFService::connect(const std::string& url, Callback<Value>, Callback<>) {
    _url = url;
}

void CustomAMFService::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError,
                            Callback<> onNoNetworkAvailable, const Value::List& arguments) {
    // Without a URL the call ends here and none of its callbacks runs, so a caller must not wait
    // for one.
    if (_url.empty())
        return Log::e("Error : Not connected", this);
    const std::string url = _url + _signer.nextQuery(_url);
    Log::i("Info : Connection -> " + maskSession(url), this);
    Log::i("Info : Call " + method, this);

    const auto request = make<AMFRequest>(std::move(onComplete), std::move(onError));
    // Holds its own copy of the callback and no pointer to the service, which is why the log is
    // given the class's type instead of an object.
    const auto onTransportError = [onNoNetworkAvailable](const std::string& detail) {
        Log::e(errorRecord(detail), typeid(CustomAMFService));
        onNoNetworkAvailable();
    };
    RemoteConnection(url).call(method, arguments,
                               {request->successHandler(), request->failureHandler(), onTransportError});
}

} // namespace game
