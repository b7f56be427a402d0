/*
 * Passes the game's requests by name to the phone's notification extension and turns the status
 * codes that come back into events. `setUp` opens the extension and listens to it; requests go out
 * through `send`, which drops them when there is none. Answers arrive separately, in `onStatus`.
 */
#include "notification/PushNotification.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"
#include "platform/data/Json.h"
#include "platform/time/WallClock.h"

namespace notification {
namespace {

using fw::SystemProperties;

} // namespace

PushNotification& PushNotification::getInstance() {
    // The holder keeps a `Ref`, so the first `*` below gives the reference and the second the
    // object. After a process restore, the next call makes a new one.
    static platform::ProcessWide<Ref<PushNotification>> instance([] { return make<PushNotification>(); });
    return **instance;
}

bool PushNotification::isPushNotificationSupported() {
    return SystemProperties::isDeviceIOS() || SystemProperties::isDeviceANDROID();
}

void PushNotification::setUp() {
    EventDispatcher::setUp();
    if (isPushNotificationSupported())
        _extCtx = Extension::open(Extension::NOTIFICATIONS);
    // The extension may be missing on a supported phone too, so later calls test `_extCtx` rather
    // than the platform.
    if (!_extCtx)
        return fw::Log::i("extCtx is null.", this);
    _extCtx->addEventListener(Extension::STATUS, callback(&PushNotification::onStatus));
}

void PushNotification::initialize(const std::string& applicationName, bool debug) {
    // Kept on every platform, since `onStatus` reads it, although only Android is sent the call.
    _debug = debug;
    if (SystemProperties::isDeviceANDROID())
        send("initialize", {applicationName, debug});
}

void PushNotification::registerForPushNotification(const std::string& projectId) {
    send("registerPush", {projectId});
}

void PushNotification::sendLocalNotification(const std::string& title, const std::string& message,
                                             int sendingDelayInSec, const std::string& utm, int recurrenceType,
                                             int id) {
    // The extension gets a moment, not a delay: at second 1000, a delay of 60 is sent as 1060.
    const double fireTime = static_cast<double>(WallClock::nowSeconds() + sendingDelayInSec);
    // The arguments are matched by position, and the message comes before the title here, unlike
    // in this method's parameters.
    send("sendLocalNotification", {message, fireTime, title, utm, recurrenceType, id});
}

void PushNotification::cancelLocalNotification(int id) {
    send("cancelLocalNotification", {id});
}

void PushNotification::setIsAppInForeground(bool value) {
    if (SystemProperties::isDeviceANDROID())
        send("setIsAppInForeground", {value});
}

void PushNotification::setBadgeNb(int value, int sendingDelayInSec) {
    if (SystemProperties::isDeviceIOS())
        send("setBadgeNb", {value, sendingDelayInSec});
}

void PushNotification::checkIfComingFromNotification() {
    // Without an extension no event comes at all, so a caller must not wait for one.
    if (!_extCtx)
        return;
    // The answer comes back as a status, which `onStatus` hands to `raiseLaunch`.
    if (SystemProperties::isDeviceIOS())
        return send("checkIfComingFromNotification");
    dispatchEvent(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT, PushNotificationEvent{});
}

void PushNotification::send(const std::string& name, const Value::List& arguments) {
    if (_extCtx)
        _extCtx->call(name, arguments);
}

// What `level` holds depends on `code`: the token, the text of the refusal, the launch payload or
// a log line. A code that matches no branch is ignored, as is a log line when debug is off.
void PushNotification::onStatus(const std::string& code, const std::string& level) {
    if (code == "TOKEN_SUCCESS") {
        dispatchEvent(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT, PushNotificationEvent{.token = level});
    } else if (code == "TOKEN_FAILT") {
        dispatchEvent(PushNotificationEvent::PERMISSION_REFUSED_EVENT,
                      PushNotificationEvent{.errorCode = "NativeCodeError", .errorMessage = level});
    } else if (code == "COMING_FROM_NOTIFICATION") {
        raiseLaunch(level);
    } else if (code == "LOGGING" && _debug) {
        fw::Log::d(level, this);
    }
}

void PushNotification::raiseLaunch(const std::string& payload) {
    PushNotificationEvent event;
    // The launch is announced whatever the payload: an empty one, or one that is not valid JSON,
    // only leaves `parameters` unset.
    if (!payload.empty()) {
        if (Result<Value> parsed = decodeJson(payload); parsed)
            event.parameters = *parsed;
        else
            fw::Log::w("[PushNotification Error] cannot parse the params string " + payload, this);
    }
    dispatchEvent(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT, event);
}

} // namespace notification
