/*
 * Wraps the video advert manager, a shared instance, behind three functions: ask whether a video
 * is ready, show it with handlers, and drop the handlers. Handlers stay registered on that
 * instance after the video, so whoever shows one calls stopRewardedVideo() when done with it.
 */
#include "plugins/application/commands/lottery/RewardedVideo.h"

#include "plugins/application/managers/adverts/AdColonyEvent.h"
#include "plugins/application/managers/adverts/ManagerAdColony.h"

namespace game {

bool rewardedVideoAvailable() {
    return ManagerAdColony::getInstance().isV4VCAvailable();
}

void showRewardedVideo(const std::string& accountId, const RewardedVideoHandlers& handlers) {
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    // The id and the listeners are set before the video is shown, so that they are in place for
    // whatever it reports.
    videos.setCustomID(accountId);
    // The start and the end of the playing change nothing: only the reward counts.
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_SUCCESS, handlers.onRewarded);
    videos.addEventListener(AdColonyEvent::ON_PLAY_V4VC_FAIL, handlers.onFailed);
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_FAIL, handlers.onFailed);
    videos.showV4VC();
}

void stopRewardedVideo() {
    ManagerAdColony::getInstance().removeListeners();
}

} // namespace game
