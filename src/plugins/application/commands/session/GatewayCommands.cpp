/*
 * Prepares the ground for a login: the monitor first has to reach the gateway, and the
 * configuration then fills the server fields of Datas. The caller's callback travels through the
 * dispatched event and runs only after a configuration has been applied. On failure both commands
 * stop the monitor and go back to the login screen without running it.
 */
#include "plugins/application/commands/session/GatewayCommands.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "platform/device/Device.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/facebook/SignInCommands.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Waiting.h"

namespace game {
namespace {

// Absent host, port or version keep their earlier values. A version "12" is stored as "12.0". The
// URL grows by parts: service "host/", appid "5" and session id "ab" give "host/5/sid/ab".
void applyConfig(const Value& config) {
    if (config["ip"].truthy())
        Datas::SERVER_HOST = config["ip"].toText();
    if (config["port"].truthy())
        Datas::SERVER_PORT = config["port"].toInt();
    if (config["version"].truthy())
        Datas::SERVER_VERSION = config["version"].toText() + ".0";
    // Without a service there is nothing to append to, so the application and session parts are
    // skipped too.
    if (!config["service"].truthy())
        return;
    Datas::SERVICE_URL = config["service"].toText();
    if (config["appid"].truthy())
        Datas::SERVICE_URL += config["appid"].toText() + "/";
    if (!AMFCommand::sid.empty())
        Datas::SERVICE_URL += "sid/" + AMFCommand::sid;
}

} // namespace

void InitServicesMonitor::execute(const Callback<>& onReady) {
    Log::d("InitServicesMonitor - execute", this);
    showLoading();
    locateSocialNetwork();
    ServicesMonitor::getInstance().start(Config::gatewayUrl(), callback(&InitServicesMonitor::onServicesUnavailable),
                                         callback(&InitServicesMonitor::onConnectionStart, onReady));
}

void InitServicesMonitor::onConnectionStart(const Callback<>& onReady) {
    log("InitServicesMonitor - onConnectionStart");
    dispatch(EventApplication::GET_SERVICES_VERSION, onReady);
}

void InitServicesMonitor::onServicesUnavailable() {
    log("InitServicesMonitor - onServicesUnavailable");
    // Stopped before the login screen opens, where the player may start a new attempt.
    ServicesMonitor::getInstance().stop();
    // Play on the login screen must not find the link still logged in.
    dispatch(ConnectionEvent::DECONNECT_USER);
    returnToLogin();
    Alerts::getInstance().wifiAlert();
}

void GetConfig::execute(const Callback<>& onDone) {
    // Cleared before the call, so an answer without a service leaves it empty and does not keep
    // the last session's URL.
    Datas::SERVICE_URL.clear();
    callOrFail(ServicesList::GET_CONFIG, callback(&GetConfig::onResult, onDone), callback(&GetConfig::onError),
               {Device::applicationVersion()});
}

void GetConfig::onResult(const Callback<>& onDone, const Value& result) {
    // The configuration is the first element of the answer.
    applyConfig(result.at(0));
    onDone();
}

void GetConfig::onError() {
    ServicesMonitor::getInstance().stop();
    returnToLogin();
}

} // namespace game
