// The stand-in for the advert services. An interstitial is a card of the game's own art over a veil, which the player
// closes with a tap on it; a rewarded video is the same card shown for a few seconds, after which the reward goes to
// the account set as custom id, as the video service's own server would credit it.
#pragma once

#include "platform/device/AdvertService.h"

#include <cstdint>

namespace platform {

class Node;
struct Touch;

class LocalAdverts : public AdvertService {
public:
    /// How long a load takes, and how long a video plays, in seconds of the wall clock.
    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr double VIDEO_SECONDS = 4;
    /// As a video network does, it has no more rewarded videos for a device after these many in a day; the game's
    /// server keeps the same count per account, so the reward that the game shows at once is never taken back.
    static constexpr int VIDEOS_PER_DAY = 5;

    /// The game draws the card; without it the veil is shown alone.
    using CardMaker = Ref<Node> (*)();
    static inline CardMaker drawCard = nullptr;
    /// The game tells its server of a reward for the account id; without it nobody is credited.
    using Credit = void (*)(const std::string& customId);
    static inline Credit creditReward = nullptr;

    void loadInterstitial(const std::string& unitId) override;
    bool showInterstitial() override;
    void configure(const std::string& version, const std::string& appId, const std::string& rewardZone) override;
    bool isVideoAvailable(const std::string& zone) const override;
    void showVideo(const std::string& zone) override;
    void setCustomId(const std::string& customId) override { _customId = customId; }
    std::string customId() const override { return _customId; }

    /// What a test asks.
    const std::string& loadingUnit() const { return _loadingUnit; }
    bool isShowing() const { return _card != nullptr; }
    int videosShown() const { return _videosShown; }
    /// A tap on the card, as the player would.
    void closeInterstitial();

private:
    void finishLoad();
    void showCard(bool closable);
    void onCardTouched(const Touch& touch);
    void finishVideo();
    void removeCard();

    std::string _loadingUnit;
    bool _loaded = false;
    Ref<Object> _pendingLoad;
    std::string _rewardZone;
    std::string _customId;
    Ref<Node> _card;
    bool _playingVideo = false;
    int _videosShown = 0;
    std::int64_t _videoDay = 0;
    int _videosOfTheDay = 0;
};

} // namespace platform
