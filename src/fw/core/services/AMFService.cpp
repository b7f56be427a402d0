/*
 * Adapts SignedConnection to IRemoteService: DIALECT supplies the signing step, the log functions
 * and their texts, and connect and call forward to the one connection that the service owns.
 */
#include "fw/core/services/AMFService.h"

#include "fw/tools/loggers/Log.h"

namespace fw {
namespace {

constexpr SignedConnection::Dialect DIALECT{
    .nextQuery = [](RequestSigner& signer, std::string_view url) { return signer.nextQuery(url); },
    .logStep = &Log::i,
    .logFailure = &Log::e,
    .connecting = "Info : Connection -> ",
    .calling = "Info : Call ",
    .notConnected = "Error : Not connected",
};

} // namespace

AMFService::AMFService() : _connection(DIALECT, typeid(AMFService)) {}

// Only the url goes on; the two callbacks of the interface are not used here.
void AMFService::connect(const std::string& url, Callback<Value>, Callback<>) {
    _connection.connect(url);
}

void AMFService::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError, Callback<>,
                      const Value::List& arguments) {
    _connection.call(method, std::move(onComplete), std::move(onError), arguments);
}

} // namespace fw
