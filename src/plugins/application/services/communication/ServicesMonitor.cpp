/*
 * Watches whether the gateway answers and turns changes of its status into two callbacks, one for
 * the first answer and one for a lasting silence. A silence is checked again after a delay, so a
 * short gap goes unreported.
 */
#include "plugins/application/services/communication/ServicesMonitor.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/ProcessState.h"
#include "platform/net/UrlMonitor.h"

namespace game {
namespace {

constexpr double POLL_SECONDS = 3;
constexpr double GRACE_SECONDS = 3;

} // namespace

ServicesMonitor& ServicesMonitor::getInstance() {
    static platform::ProcessWide<Ref<ServicesMonitor>> instance([] { return make<ServicesMonitor>(); });
    return **instance;
}

void ServicesMonitor::start(const std::string& serviceUrl, Callback<> noNetworkFct, Callback<> onConnectionStart) {
    // Has to come before the callbacks are stored, since stop() clears them; it also ends an
    // earlier watch.
    stop();
    log("ServicesMonitor :: Start");
    _noNetworkFct = std::move(noNetworkFct);
    _onConnectionStart = std::move(onConnectionStart);
    // Status 400 counts as available too, because even a refusal shows that the gateway answers.
    _monitor =
        make<UrlMonitor>(serviceUrl, std::vector{200, 304, 400}, POLL_SECONDS, callback(&ServicesMonitor::onStatus));
    _monitor->start();
}

void ServicesMonitor::stop() {
    if (!_monitor)
        return;
    log("ServicesMonitor :: Stop");
    destroyAndReset(_monitor);
    _noNetworkFct = _onConnectionStart = nullptr;
}

bool ServicesMonitor::isRunning() const {
    return _monitor && _monitor->running();
}

bool ServicesMonitor::available() const {
    return _monitor && _monitor->available();
}

void ServicesMonitor::onStatus(bool isAvailable) {
    log("ServicesMonitor <=====> Status Change: ", isAvailable);
    // The callback is emptied before it runs, so later recoveries do not repeat it, and a start()
    // made from inside it can store a new one.
    if (isAvailable)
        std::exchange(_onConnectionStart, nullptr)();
    else
        delayedCall(GRACE_SECONDS, callback(&ServicesMonitor::checkStillUnavailable));
}

void ServicesMonitor::checkStillUnavailable() {
    // Without a monitor available() is false as well, so isRunning() is what keeps a stopped watch
    // from being reported as a lost network.
    if (isRunning() && !available())
        _noNetworkFct();
}

} // namespace game
