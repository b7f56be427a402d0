/*
 * Passes on what the install source extension reports as events of its own. On Android, initialize
 * and notifyInstallationTracking are calls to the extension, whose answers come back through
 * onStatus as a code and a text. On other devices initialize itself dispatches the tracked event,
 * so listeners have to be added before it is called.
 */
#include "sourcetracking/SourceTracking.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"
#include "platform/data/Json.h"

#include <limits>

namespace sourcetracking {

SourceTracking& SourceTracking::getInstance() {
    static platform::ProcessWide<Ref<SourceTracking>> instance([] { return make<SourceTracking>(); });
    return **instance;
}

void SourceTracking::setUp() {
    EventDispatcher::setUp();
    _extCtx = Extension::open(Extension::INSTALL_SOURCE);
    // Without the extension the object still works, but on Android initialize and
    // notifyInstallationTracking then do nothing and no event follows.
    if (!_extCtx)
        return fw::Log::i("[SourcesTracking] _extCtx is null", this);
    _extCtx->addEventListener(Extension::STATUS, callback(&SourceTracking::onStatus));
}

void SourceTracking::initialize(bool debug) {
    _debug = debug;
    if (!fw::SystemProperties::isDeviceANDROID())
        dispatchEvent(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED, SourceTrackingEvent());
    else if (_extCtx)
        _extCtx->call("initialize", {debug});
}

void SourceTracking::notifyInstallationTracking() {
    if (fw::SystemProperties::isDeviceANDROID() && _extCtx)
        _extCtx->call("notifyInstallationTracking", {});
}

// INSTALL carries its details as JSON in level; TRACKED needs none. Other codes leave no trace but
// the debug line.
void SourceTracking::onStatus(const std::string& code, const std::string& level) {
    if (_debug)
        fw::Log::d("[SourcesTracking] " + code, this);
    if (code == "INSTALL")
        raiseInstall(level);
    else if (code == "TRACKED")
        dispatchEvent(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED, SourceTrackingEvent());
}

// Text that can't be parsed raises no event. A notice that parses does, even if its referrer is
// absent or not a text; the event then has no utm.
void SourceTracking::raiseInstall(const std::string& level) {
    const Result<Value> parsed = decodeJson(level);
    if (!parsed)
        return fw::Log::w("[SourcesTracking] the install notice is no JSON", this);
    const Value& referrer = (*parsed)["referrer"];
    const double stamp = (*parsed)["timestamp"].toNumber(-1);
    // Converting a double outside the target's range is undefined, so the range is tested first. A
    // stamp in milliseconds such as 1700000000000 is above 2147483647 and is reported as -1; NaN
    // fails both comparisons and ends the same way.
    const bool fits =
        stamp >= std::numeric_limits<std::int32_t>::min() && stamp <= std::numeric_limits<std::int32_t>::max();
    SourceTrackingEvent event(referrer.isText() ? std::optional(referrer.toText()) : std::nullopt,
                              fits ? static_cast<std::int32_t>(stamp) : -1);
    dispatchEvent(SourceTrackingEvent::APPLICATION_INSTALL, event);
}

} // namespace sourcetracking
