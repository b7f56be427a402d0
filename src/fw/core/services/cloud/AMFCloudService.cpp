#include "fw/core/services/cloud/AMFCloudService.h"

#include "fw/Consts.h"
#include "fw/tools/loggers/Log.h"

namespace fw {
namespace {

/// Here "sid" hangs on the base URL, not on whether the gateway's URL has a query of its own.
std::string nextCloudQuery(RequestSigner& signer, std::string_view url) {
    const std::string start = url.find('?') == url.npos ? "?" : "&";
    return start + (Consts::BASE_URL.empty() ? "sid=0&" : "") + signer.nextSignature();
}

constexpr SignedConnection::Dialect DIALECT{
    .nextQuery = &nextCloudQuery,
    .logStep = &Log::d,
    .logFailure = &Log::d,
    .connecting = "CONNECTION - ",
    .calling = "CALL ",
    .notConnected = "ERROR - NOT CONNECTED",
    .reportsEveryFailure = true,
};

} // namespace

AMFCloudService::AMFCloudService() : _connection(DIALECT, typeid(AMFCloudService)) {}

void AMFCloudService::connect(const std::string& url, Callback<Value>, Callback<>) {
    _connection.connect(url);
}

void AMFCloudService::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError, Callback<>,
                           const Value::List& arguments) {
    _connection.call(method, std::move(onComplete), std::move(onError), arguments);
}

} // namespace fw
