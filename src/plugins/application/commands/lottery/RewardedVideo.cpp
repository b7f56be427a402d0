#include "plugins/application/commands/lottery/RewardedVideo.h"

#if __has_include("plugins/application/managers/adverts/ManagerAdColony.h")
#include "plugins/application/managers/adverts/AdColonyEvent.h"
#include "plugins/application/managers/adverts/ManagerAdColony.h"
#define WHISKORA_HAS_VIDEO_ADVERTS 1
#endif

namespace game {

#ifdef WHISKORA_HAS_VIDEO_ADVERTS

bool rewardedVideoAvailable() {
    return ManagerAdColony::getInstance().isV4VCAvailable();
}

void showRewardedVideo(const std::string& accountId, const RewardedVideoHandlers& handlers) {
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    videos.setCustomID(accountId);
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_SUCCESS, handlers.onRewarded);
    videos.addEventListener(AdColonyEvent::ON_PLAY_V4VC_FAIL, handlers.onFailed);
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_FAIL, handlers.onFailed);
    videos.showV4VC();
}

void stopRewardedVideo() {
    ManagerAdColony::getInstance().removeListeners();
}

#else

// Without the video adverts no video is ever available.
bool rewardedVideoAvailable() {
    return false;
}

void showRewardedVideo(const std::string&, const RewardedVideoHandlers&) {}

void stopRewardedVideo() {}

#endif

} // namespace game
