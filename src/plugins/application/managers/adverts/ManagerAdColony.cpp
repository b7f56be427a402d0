/*
 * Stands between the game and the device's advert service for two kinds of video, each with its
 * own zone. `initialize` looks for the service, picks the identifiers for the platform and
 * subscribes to the reports, which the handlers pass on as `AdColonyEvent`s. Calls that show or
 * query videos go through `ready`, so they leave the service alone until `initialize` has found
 * one.
 */
#include "plugins/application/managers/adverts/ManagerAdColony.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"
#include "platform/device/AdvertService.h"
#include "plugins/application/statics/Datas.h"

namespace game {
namespace {

constexpr const char* SERVICE_VERSION = "1.0";

} // namespace

ManagerAdColony& ManagerAdColony::getInstance() {
    static platform::ProcessWide<Ref<ManagerAdColony>> instance([] { return make<ManagerAdColony>(); });
    return **instance;
}

void ManagerAdColony::initialize(bool debugMode) {
    // Taken on every call, so a repeated `initialize` can still switch the logging although
    // nothing else changes.
    debug = debugMode;
    if (_isInitialized) {
        if (debug)
            Log::d("[ManagerAdColony] already initialized", this);
        return;
    }
    if (AdvertService* service = SystemProperties::isMobileDevice() ? AdvertService::current() : nullptr) {
        _isSupported = true;
        const bool ios = SystemProperties::isDeviceIOS();
        _appId = ios ? Datas::AdColony_iOS_APPID : Datas::AdColony_Android_APPID;
        _v4vcZone = ios ? Datas::AdColony_iOS_V4VC_ZONE : Datas::AdColony_Android_V4VC_ZONE;
        _videoZone = ios ? Datas::AdColony_iOS_VIDEO_ZONE : Datas::AdColony_Android_VIDEO_ZONE;
        // Listening starts before `configure`, so a report raised during that call is not missed.
        service->addEventListener(AdvertService::VIDEO_STARTED, callback(&ManagerAdColony::onStarted));
        service->addEventListener(AdvertService::VIDEO_FINISHED, callback(&ManagerAdColony::onFinished));
        service->addEventListener(AdvertService::VIDEO_REWARDED, callback(&ManagerAdColony::onRewarded));
        service->configure(SERVICE_VERSION, _appId, _v4vcZone);
    }
    // Set even when no service was found: `_isSupported` and `ready` then stay false, and a later
    // call does not search again.
    _isInitialized = true;
}

bool ManagerAdColony::isV4VCAvailable() const {
    return ready() && AdvertService::current()->isVideoAvailable(_v4vcZone);
}

void ManagerAdColony::showV4VC() {
    if (!ready())
        return;
    // Without a service the method has returned silently; a missing video raises the failure
    // event, so a waiting caller gets an answer.
    if (!isV4VCAvailable())
        return (void)dispatch(AdColonyEvent::ON_PLAY_V4VC_FAIL);
    AdvertService::current()->showVideo(_v4vcZone);
}

void ManagerAdColony::setCustomID(const std::string& customId) {
    // An id given before `initialize` is dropped, not remembered.
    if (ready())
        AdvertService::current()->setCustomId(customId);
}

std::string ManagerAdColony::getCustomID() const {
    return ready() ? AdvertService::current()->customId() : std::string();
}

bool ManagerAdColony::isVideoAvailable() const {
    return ready() && AdvertService::current()->isVideoAvailable(_videoZone);
}

void ManagerAdColony::showVideoAd() {
    if (isVideoAvailable())
        AdvertService::current()->showVideo(_videoZone);
}

void ManagerAdColony::onStarted() {
    dispatch(AdColonyEvent::ON_PLAY_V4VC_START);
}

// Playback and reward are reported separately, so success here does not yet mean that the reward
// was granted.
void ManagerAdColony::onFinished(bool playedThrough) {
    dispatch(playedThrough ? AdColonyEvent::ON_PLAY_V4VC_SUCCESS : AdColonyEvent::ON_PLAY_V4VC_FAIL);
}

void ManagerAdColony::onRewarded(bool granted) {
    dispatch(granted ? AdColonyEvent::ON_REWARD_V4VC_SUCCESS : AdColonyEvent::ON_REWARD_V4VC_FAIL);
}

namespace {

const bool kept = (platform::ProcessState::keep(ManagerAdColony::debug), true);

} // namespace

} // namespace game
