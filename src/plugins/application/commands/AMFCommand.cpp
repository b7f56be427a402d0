/*
 * Sends a command's call to the game server and wraps both handlers so that the outcome is logged
 * first. call() and callOrFail() both go through send(), which connects, settles the duel
 * synchronisation and then hands the call to the remote service. They differ only in what happens
 * when no answer can come.
 */
#include "plugins/application/commands/AMFCommand.h"

#include "fw/core/services/IRemoteService.h"
#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/Secrets.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Datas.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* NO_ANSWER = "The game server cannot be reached.";

std::string serviceUrl() {
    // A configured address wins and is used without the session id. Otherwise a sid of "ab12" adds
    // "sid/ab12" to the gateway's address, and an empty one adds nothing.
    if (!Datas::SERVICE_URL.empty())
        return Datas::SERVICE_URL;
    return Config::gatewayUrl() + (AMFCommand::sid.empty() ? "" : "sid/" + AMFCommand::sid);
}

bool answersWithSecrets(const std::string& method) {
    return method == ServicesList::LOGIN_WITH_DID || method == ServicesList::AUTH_USER;
}

} // namespace

bool AMFCommand::call(const std::string& method, Callback<Value> onResult, Callback<Value> onError,
                      Value::List arguments) {
    return send(method, onResult, onError, nullptr, std::move(arguments));
}

void AMFCommand::callOrFail(const std::string& method, Callback<Value> onResult, Callback<Value> onError,
                            Value::List arguments) {
    const Callback<> onNoAnswer = [onError] { onError(NO_ANSWER); };
    // One callback serves both cases: send() passes it on for a call left unanswered, and a call
    // that was not sent posts it, so the caller's handler does not run inside callOrFail().
    if (!send(method, onResult, onError, onNoAnswer, std::move(arguments)))
        Loop::post(onNoAnswer);
}

bool AMFCommand::connect() {
    if (ServicesMonitor::getInstance().available()) {
        // The address is built anew for each call made while the gateway is available, so a sid
        // changed by a login is picked up.
        inject<IRemoteService>().connect(serviceUrl());
        _isConnected = true;
    }
    return _isConnected;
}

// NO_SYNC is a marker for this method only, so it is removed before the arguments go to the
// server.
void AMFCommand::synchronise(Value::List& arguments) {
    if (!arguments.empty() && arguments.back() == Value(NO_SYNC))
        arguments.pop_back();
    else
        communications();
}

bool AMFCommand::send(const std::string& method, const Callback<Value>& onResult, const Callback<Value>& onError,
                      Callback<> onNoAnswer, Value::List arguments) {
    if (!connect())
        return false;
    synchronise(arguments);
    // The send time is bound into the result handler, which works out the duration from it.
    inject<IRemoteService>().call(fmt::format("{}.{}.{}", Datas::SERVICE_NAME, Datas::SERVICE_VERSION, method),
                                  callback(&AMFCommand::logResult, method, WallClock::uptime(), onResult),
                                  callback(&AMFCommand::logError, onError), std::move(onNoAnswer), arguments);
    return true;
}

void AMFCommand::logResult(const std::string& method, double sentAt, const Callback<Value>& next, const Value& result) {
    // Uptime is in seconds: sent at 12.5 and answered at 12.75 is logged as 250 ms.
    const std::string line =
        fmt::format(" Service ==> {} Time ==> {:.0f} ms  result", method, (WallClock::uptime() - sentAt) * 1000);
    Log::d(line + ":", this);
    if (!answersWithSecrets(method))
        Log::d(result, this);
    log(line);
    next(result);
}

// Only the logged text is masked; the command's own handler gets the error unchanged.
void AMFCommand::logError(const Callback<Value>& next, const Value& error) {
    const std::string line = " error: " + maskSecrets(error).toText();
    Log::e(line, this);
    log(line);
    next(error);
}

} // namespace game
