/*
 * Runs one interstitial request from loading to closing. `showInterstitial` subscribes to the
 * advert service and starts the load, `onLoaded` shows the advert or gives it up as late, and
 * failure, closing and lateness all end in `drop`. `_pending` is set along this path and turns a
 * second request away. `initialize` must have succeeded first, as it picks the unit to load.
 */
#include "plugins/application/managers/adverts/ManagerMoPub.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"
#include "platform/device/AdvertService.h"
#include "platform/display/Display.h"
#include "platform/time/WallClock.h"
#include "plugins/application/statics/Datas.h"

namespace game {
namespace {

double clockMs() {
    // An uptime of 2.5 gives 2500, the scale of `_timeOut`.
    return WallClock::uptime() * 1000;
}

/// The unit of the device, by the rules of the advert account: phone, tablet, test.
std::string chooseUnit(bool testMode) {
    const bool android = SystemProperties::isDeviceANDROID();
    std::string unit = android ? Datas::MoPub_Android : Datas::MoPub_iOS_iPhone;
    if (SystemProperties::operatingSystem().find("iPad") != std::string::npos)
        unit = Datas::MoPub_iOS_iPad;
    // Comes last so that the test unit wins over the phone and tablet ones.
    if (testMode)
        unit = android ? Datas::MoPub_testMode_Android : Datas::MoPub_testMode_iOS;
    return unit;
}

} // namespace

ManagerMoPub& ManagerMoPub::getInstance() {
    static platform::ProcessWide<Ref<ManagerMoPub>> instance([] { return make<ManagerMoPub>(); });
    return **instance;
}

bool ManagerMoPub::isSupported() const {
    return SystemProperties::isMobileDevice() && AdvertService::current();
}

void ManagerMoPub::initialize(bool debugMode, bool testMode) {
    debug = debugMode;
    if (_isInitialized)
        return trace("already initialized");
    // `_isInitialized` stays false here, so a later call tries again.
    if (!isSupported())
        return trace("not supported");
    _adUnitId = chooseUnit(testMode);
    _isInitialized = true;
}

void ManagerMoPub::showInterstitial(int timeOut) {
    if (!_isInitialized || !isSupported())
        return trace("cannot show an interstitial");
    if (_pending)
        return;
    _pending = true;
    _timeOut = timeOut;
    _timeLoad = clockMs();
    AdvertService& service = *AdvertService::current();
    service.addEventListener(AdvertService::INTERSTITIAL_LOADED, callback(&ManagerMoPub::onLoaded));
    service.addEventListener(AdvertService::INTERSTITIAL_FAILED, callback(&ManagerMoPub::onLoadFailed));
    service.addEventListener(AdvertService::INTERSTITIAL_CLOSED, callback(&ManagerMoPub::onClosed));
    service.addEventListener(AdvertService::INTERSTITIAL_EXPIRED, callback(&ManagerMoPub::onExpired));
    service.loadInterstitial(_adUnitId);
}

void ManagerMoPub::onLoaded() {
    _timeLoaded = clockMs();
    // With a limit of 3000, a load that took 3000 is shown and one that took 3001 is dropped. The
    // limit is checked only here, so it does not interrupt a slow load.
    if (_timeOut > 0 && _timeLoaded - _timeLoad > _timeOut)
        return drop();
    // Touches are blocked before the advert opens; if it cannot be shown, `drop` gives them back
    // at once.
    Display::stage().setTouchable(false);
    if (!AdvertService::current()->showInterstitial())
        drop();
}

void ManagerMoPub::onLoadFailed() {
    drop();
}

void ManagerMoPub::onClosed() {
    drop();
}

void ManagerMoPub::onExpired() {
    trace("interstitial expired");
}

void ManagerMoPub::drop() {
    // Unsubscribing keeps later reports from reaching a request that has ended, and the next
    // request subscribes afresh.
    if (AdvertService* service = AdvertService::current())
        service->removeEventListenersOf(*this);
    _pending = false;
    Display::stage().setTouchable(true);
}

void ManagerMoPub::trace(const std::string& line) const {
    if (debug)
        Log::d("[ManagerMoPub] " + line, this);
}

namespace {

const bool kept = (platform::ProcessState::keep(ManagerMoPub::debug), true);

} // namespace

} // namespace game
