// The phone's advert services: one full-screen interstitial at a time, and rewarded videos. Everything they report
// comes as notices on later turns of the loop.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

class AdvertService : public EventDispatcher {
public:
    static constexpr EventType<> INTERSTITIAL_LOADED{"Advert.interstitialLoaded"};
    static constexpr EventType<> INTERSTITIAL_FAILED{"Advert.interstitialFailed"};
    /// The player has dismissed it and the game is in front again.
    static constexpr EventType<> INTERSTITIAL_CLOSED{"Advert.interstitialClosed"};
    static constexpr EventType<> INTERSTITIAL_EXPIRED{"Advert.interstitialExpired"};
    static constexpr EventType<> VIDEO_STARTED{"Advert.videoStarted"};
    /// Whether it played through.
    static constexpr EventType<bool> VIDEO_FINISHED{"Advert.videoFinished"};
    /// Whether the reward was granted.
    static constexpr EventType<bool> VIDEO_REWARDED{"Advert.videoRewarded"};

    /// Null on a desktop, which shows no adverts.
    static AdvertService* current();
    /// Takes the place of the stand-in.
    static void install(Ref<AdvertService> service);

    /// Starts loading an interstitial of the unit; a load under way is replaced.
    virtual void loadInterstitial(const std::string& unitId) = 0;
    /// Shows the loaded interstitial; false when none has loaded.
    virtual bool showInterstitial() = 0;

    /// The video account and its reward zone.
    virtual void configure(const std::string& version, const std::string& appId, const std::string& rewardZone) = 0;
    virtual bool isVideoAvailable(const std::string& zone) const = 0;
    virtual void showVideo(const std::string& zone) = 0;
    /// Whom a reward goes to: the player's account id.
    virtual void setCustomId(const std::string& customId) = 0;
    virtual std::string customId() const = 0;
};

} // namespace platform
