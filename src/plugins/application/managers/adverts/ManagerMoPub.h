#pragma once

#include "fw/tools/callbacks/BaseDispatcher.h"
#include "plugins/application/Prelude.h"

namespace platform {
class AdvertService;
}

namespace game {

/// Shows one full-screen interstitial advert at a time, and only one that has loaded within the time asked. While it
/// is on screen the game takes no touches.
class ManagerMoPub : public BaseDispatcher {
public:
    static inline bool debug = false;

    static ManagerMoPub& getInstance();

    /// On a phone.
    bool isSupported() const;
    bool isInitialized() const { return _isInitialized; }
    const std::string& adUnitId() const { return _adUnitId; }

    /// Chooses the advert unit of the device, once.
    void initialize(bool debugMode = false, bool testMode = false);
    /// A limit of 0 or less waits for any load.
    void showInterstitial(int timeOut = 3000);

    bool hasPendingInterstitial() const { return _pending; }

private:
    friend class platform::Factory;
    ManagerMoPub() = default;

    void onLoaded();
    void onLoadFailed();
    void onClosed();
    void onExpired();
    void drop();
    void trace(const std::string& line) const;

    bool _isInitialized = false;
    bool _pending = false;
    std::string _adUnitId;
    double _timeLoad = 0;
    double _timeLoaded = 0;
    int _timeOut = 0;
};

} // namespace game
