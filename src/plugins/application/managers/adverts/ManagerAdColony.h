#pragma once

#include "fw/tools/callbacks/BaseDispatcher.h"
#include "plugins/application/managers/adverts/AdColonyEvent.h"

namespace game {

/// Shows rewarded videos and turns what the video service reports into `AdColonyEvent`s. The listeners belong to
/// the caller, which removes them when it is done.
class ManagerAdColony : public BaseDispatcher {
public:
    static inline bool debug = false;

    static ManagerAdColony& getInstance();

    void initialize(bool debugMode = false);
    bool isInitialized() const { return _isInitialized; }
    bool isSupported() const { return _isSupported; }

    bool isV4VCAvailable() const;
    /// Raises ON_PLAY_V4VC_FAIL at once when no video is there.
    void showV4VC();
    /// Whom the reward goes to: the player's account id.
    void setCustomID(const std::string& customId);
    std::string getCustomID() const;
    bool isVideoAvailable() const;
    void showVideoAd();

private:
    friend class platform::Factory;
    ManagerAdColony() = default;

    bool ready() const { return _isInitialized && _isSupported; }
    void onStarted();
    void onFinished(bool playedThrough);
    void onRewarded(bool granted);

    bool _isInitialized = false;
    bool _isSupported = false;
    std::string _appId;
    std::string _v4vcZone;
    std::string _videoZone;
};

} // namespace game
