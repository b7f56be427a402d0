// The rewarded video that earns a lottery token, through the device's video adverts.
#pragma once

#include "plugins/application/Prelude.h"

namespace game {

struct RewardedVideoHandlers {
    Callback<> onRewarded;
    /// The video failed to play or to reward.
    Callback<> onFailed;
};

bool rewardedVideoAvailable();
/// The account id tells the video service whom to credit.
void showRewardedVideo(const std::string& accountId, const RewardedVideoHandlers& handlers);
/// Forgets every handler, so that a video that ends later changes nothing.
void stopRewardedVideo();

} // namespace game
