/*
 * Answers questions about the device from three sources: fixed values from its profile, network
 * values from a reading that is renewed with age, and browser values that a web view delivers
 * later on a mobile device. `initialize` comes first: it takes a network reading, remembers the
 * stage, follows the device's events and sets off the browser read. Until that read is over, the
 * browser getters return empty strings. Device events pass through `start` and `stop`, which share
 * one flag so that listeners hear them in turn.
 */
#include "fw/tools/system/SystemProperties.h"

#include "fw/Consts.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/BaseProperties.h"
#include "fw/tools/system/BrowserProperties.h"
#include "fw/tools/system/NavigatorReader.h"
#include "fw/tools/system/NetworkProperties.h"
#include "platform/ProcessState.h"
#include "platform/data/Digest.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/events/Signal.h"

namespace fw {
namespace {

using Arguments = std::vector<std::string>;

struct State {
    bool initialized = false;
    // Held weakly, so that this state does not keep the stage alive.
    Weak<Stage> stage;
    Ref<NetworkProperties> network = make<NetworkProperties>();

    // Unset means still unknown. After a failed read it is set but holds default values, so the
    // wait counts as over.
    std::optional<BrowserProperties> browser;
    // Set only while a read is running, which is how `retrieveAsyncProperties` avoids starting a
    // second one.
    Ref<NavigatorReader> reader;
    // A single slot: a later callback takes the place of one still waiting.
    Callback<> onBrowserKnown;

    bool started = false;
    // Kept for listeners that are added after the start and ask to be called at once.
    Arguments argumentsAtStart;
    Signal<Arguments> onStart;
    Signal<> onStop;
};

State& state() {
    static platform::ProcessWide<State> instance;
    return *instance;
}

const BaseProperties& base() {
    static platform::ProcessWide<BaseProperties> properties(
        [] { return BaseProperties::read(Device::current().profile()); });
    return *properties;
}

// Each network getter comes through here and may trigger a new reading, so two getters called in a
// row can answer from different readings.
const NetworkProperties::Reading& network() {
    return state().network->current();
}

// Shared by the browser getters, which pass the field to read as a member pointer. The name serves
// only the warning logged in debug mode when the values are not there yet.
std::string browserValue(std::string BrowserProperties::*member, const std::string& name) {
    if (state().browser)
        return (*state().browser).*member;
    if (SystemProperties::debug)
        Log::w("Attention : " + name + " est encore inconnu, appelez d'abord initialize.", typeid(SystemProperties));
    return {};
}

void setBrowser(BrowserProperties properties) {
    if (SystemProperties::debug)
        Log::i("Navigateur : " + properties.userAgent, typeid(SystemProperties));
    // The values are stored before the callback runs, so that it can already read them.
    state().browser = std::move(properties);
    // The slot is emptied before the call, so the callback runs once, and a new one that it stores
    // meanwhile is not wiped out.
    std::exchange(state().onBrowserKnown, nullptr)();
}

/// A web view that failed must not hold up the start: its values are then known to be empty.
void onNavigatorRead(const std::optional<Navigator>& navigator) {
    state().reader = nullptr;
    setBrowser(navigator ? BrowserProperties::from(*navigator, base().operatingSystem) : BrowserProperties{});
}

// The first notice wins. An INVOKE with arguments followed by ACTIVATE gives one start with those
// arguments, since the second call finds the flag set. After a DEACTIVATE, the next ACTIVATE is a
// new start with no arguments.
void start(const Arguments& arguments) {
    if (std::exchange(state().started, true))
        return;
    // Stored before the dispatch, so that a listener added during it with `postDispatching` gets
    // these arguments and not those of the start before.
    state().argumentsAtStart = arguments;
    state().onStart.dispatch(arguments);
}

// Does nothing unless a start came before, so a repeated DEACTIVATE is not passed on.
void stop() {
    if (std::exchange(state().started, false))
        state().onStop.dispatch();
}

void followLifecycle(Device& device) {
    device.addEventListener(DeviceEvent::INVOKE, &start);
    device.addEventListener(DeviceEvent::ACTIVATE, [] { start({}); });
    device.addEventListener(DeviceEvent::DEACTIVATE, &stop);
}

} // namespace

void SystemProperties::initialize(Node* contextView, Callback<> onAsyncPropertiesRetrieved) {
    // The flag is set before the work begins, so a callback that calls `initialize` again lands in
    // one of the later branches and does not register the device listeners twice.
    if (!std::exchange(state().initialized, true)) {
        // The result is dropped; the call is there to take the first reading now.
        network();
        state().stage = refOf(contextView ? contextView->stage() : nullptr);
        followLifecycle(Device::current());
        retrieveAsyncProperties(contextView, std::move(onAsyncPropertiesRetrieved));
    } else if (areAsyncPropertiesRetrieved()) {
        onAsyncPropertiesRetrieved();
    } else {
        state().onBrowserKnown = std::move(onAsyncPropertiesRetrieved);
    }
}

// Returns without storing the callback when a read is running, when the values are known, or when
// the view is missing or off stage. On a device that is not mobile the values are set on the spot,
// so the callback runs before this returns.
void SystemProperties::retrieveAsyncProperties(Node* contextView, Callback<> onAsyncPropertiesRetrieved) {
    if (state().reader || areAsyncPropertiesRetrieved() || !contextView || !contextView->stage())
        return;
    state().onBrowserKnown = std::move(onAsyncPropertiesRetrieved);
    if (isMobileDevice())
        state().reader = make<NavigatorReader>(&onNavigatorRead);
    else
        setBrowser({.userAgent = Consts::USER_AGENT, .operatingSystemVersion = base().operatingSystemVersion});
}

bool SystemProperties::areSyncPropertiesRetrieved() {
    return state().initialized;
}

bool SystemProperties::areAsyncPropertiesRetrieved() {
    return state().browser.has_value();
}

bool SystemProperties::isMobileDevice() {
    return base().kind == BaseProperties::Kind::Mobile;
}

bool SystemProperties::isDesktopDevice() {
    return base().kind == BaseProperties::Kind::Desktop;
}

bool SystemProperties::isWebDevice() {
    return base().kind == BaseProperties::Kind::Web;
}

bool SystemProperties::isOtherDevice() {
    return base().kind == BaseProperties::Kind::Other;
}

// The system's name alone is not enough: the device must also be of the mobile kind.
bool SystemProperties::isDeviceIOS() {
    return isMobileDevice() && base().operatingSystem == DEVICE_IOS;
}

bool SystemProperties::isDeviceANDROID() {
    return isMobileDevice() && base().operatingSystem == DEVICE_ANDROID;
}

std::string SystemProperties::operatingSystem() {
    return base().operatingSystem;
}

std::string SystemProperties::screenSize() {
    return base().screenSize;
}

std::string SystemProperties::deviceID() {
    return base().ids.device;
}

std::string SystemProperties::advertiserID() {
    return base().ids.advertiser;
}

std::string SystemProperties::vendorID() {
    return base().ids.vendor;
}

// Null once the stage is gone.
Ref<Stage> SystemProperties::stage() {
    return state().stage.lock();
}

double SystemProperties::dpi() {
    return Device::current().capabilities().screenDpi;
}

// With the default base of 160, a screen of 320 dpi gives 2. The base must not be zero.
double SystemProperties::getRecommendedScale(double baseDPI) {
    return dpi() / baseDPI;
}

std::string SystemProperties::operatingSystemVersion() {
    return browserValue(&BrowserProperties::operatingSystemVersion, "operatingSystemVersion");
}

std::string SystemProperties::userAgent() {
    return browserValue(&BrowserProperties::userAgent, "userAgent");
}

std::string SystemProperties::locale() {
    return browserValue(&BrowserProperties::locale, "locale");
}

std::string SystemProperties::browser() {
    return browserValue(&BrowserProperties::browser, "browser");
}

std::string SystemProperties::model() {
    return browserValue(&BrowserProperties::model, "model");
}

bool SystemProperties::isConnected() {
    return network().connected;
}

bool SystemProperties::hasWifi() {
    return network().hasWifi;
}

bool SystemProperties::hasMobile() {
    return network().hasMobile;
}

std::string SystemProperties::connectionType() {
    return network().type;
}

std::string SystemProperties::macAddress() {
    return network().macAddress;
}

std::string SystemProperties::odin1() {
    const std::string address = macAddress();
    // An empty address is handed back as it is; hashing it would give every device without an
    // address the same id.
    return address.empty() ? address : sha1Hex(address);
}

void SystemProperties::isConnectedAsynch(Callback<> callbackNetworkStatus, const std::string& url) {
    state().network->probe(std::move(callbackNetworkStatus), url.empty() ? probeUrl : url);
}

// A late listener gets the arguments of the latest start, which are empty if that was a return to
// the foreground. Between a stop and the next start it is only registered, even with
// `postDispatching`.
void SystemProperties::addOnStartListener(const StartListener& listener, bool postDispatching) {
    state().onStart.add(listener);
    if (postDispatching && state().started)
        listener(state().argumentsAtStart);
}

void SystemProperties::addOnStopListener(const Callback<>& listener) {
    state().onStop.add(listener);
}

void SystemProperties::removeOnStartListener(const StartListener& listener) {
    state().onStart.remove(listener);
}

void SystemProperties::removeOnStopListener(const Callback<>& listener) {
    state().onStop.remove(listener);
}

namespace {

const bool kept = (platform::ProcessState::keep(SystemProperties::debug, SystemProperties::probeUrl), true);

} // namespace

} // namespace fw
