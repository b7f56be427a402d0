/*
 * Passes calls on to the attribution extension and logs what comes back. Setup opens the
 * extension, and every outgoing call goes through `send`, which drops it when there is no
 * extension. Some calls are first filtered by platform.
 */
#include "adjustio/AdjustIO.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"

namespace adjustio {
namespace {

bool onAndroid() {
    return fw::SystemProperties::isDeviceANDROID();
}

} // namespace

AdjustIO& AdjustIO::getInstance() {
    static platform::ProcessWide<Ref<AdjustIO>> instance([] { return make<AdjustIO>(); });
    return **instance;
}

void AdjustIO::setUp() {
    EventDispatcher::setUp();
    _extCtx = Extension::open(Extension::ATTRIBUTION);
    if (!_extCtx)
        return fw::Log::i("[AdjustIO] extCtx is null.", this);
    _extCtx->addEventListener(Extension::STATUS, callback(&AdjustIO::onStatus));
}

void AdjustIO::initialize(const std::string& applicationToken, bool debug) {
    // Set before the call goes out, so that a status arriving in answer is already logged in debug
    // mode.
    _debug = debug;
    send("initialize", {applicationToken, debug});
}

void AdjustIO::onStart() {
    if (onAndroid())
        send("onStart");
}

void AdjustIO::onStop() {
    if (onAndroid())
        send("onStop");
}

void AdjustIO::trackEvent(const std::string& eventToken, const Value& parameters) {
    if (_debug)
        fw::Log::d(Value::record({{"[AdjustIO] trackEvent", parameters}}), this);
    // The pairs travel as one nested list, so the extension gets two arguments however many
    // parameters there are.
    send("trackEvent", {eventToken, Value::listOf(flatten(parameters))});
}

void AdjustIO::enableEventBuffering() {
    // This lets a desktop through as well; there `send` stops the call for want of an extension.
    if (!onAndroid())
        send("enableEventBuffering");
}

void AdjustIO::registerInstallReferrer(const std::string& referrer) {
    if (onAndroid())
        send("registerInstallReferrer", {referrer});
}

// Names and values alternate in the record's order, and each value becomes text: {mode: "duel",
// map: "second"} gives "mode", "duel", "map", "second". A record without members gives an empty
// list.
Value::List AdjustIO::flatten(const Value& parameters) {
    Value::List list;
    for (const auto& member : parameters.members()) {
        list.emplace_back(member.name);
        list.emplace_back(member.value.toText());
    }
    return list;
}

void AdjustIO::send(const std::string& name, const Value::List& arguments) {
    if (_extCtx)
        _extCtx->call(name, arguments);
}

void AdjustIO::onStatus(const std::string& code, const std::string& level) {
    if (_debug)
        fw::Log::d("[AdjustIO] " + code + " " + level, this);
}

} // namespace adjustio
