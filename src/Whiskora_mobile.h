#pragma once

#include "fw/components/queuecanvas/BFWComponentQueueCanvas.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Runtime;
}
namespace notification {
struct PushNotificationEvent;
}
namespace sourcetracking {
class SourceTrackingEvent;
}

namespace game {

class Whiskora_mobilePreloader;

/// The document class: the first thing on screen, above all that the game draws later. It owns the preloader and the
/// loading overlay, starts the device's services and then the boot.
class Whiskora_mobile : public BFWComponentQueueCanvas {
public:
    /// Starts the game in a runtime, against the gateway at that address.
    static Ref<Whiskora_mobile> launch(Runtime& runtime, const std::string& gatewayUrl);

    explicit Whiskora_mobile(std::string gatewayUrl);

protected:
    void setUp() override;
    void onInitializeContext() override;

private:
    Whiskora_mobilePreloader& loadingScreen() const;

    void startMobileServices();
    void createContext();
    void onStart(const std::vector<std::string>& arguments);
    void onStop();
    /// Where the device has a crash reporter, it starts with the device's id as its user.
    void startCrashReports();
    /// Install source, attribution and launches from notifications.
    void startTracking();
    void onInstall(const sourcetracking::SourceTrackingEvent& event);
    void onComingFromNotification(const notification::PushNotificationEvent& event);

    void showLoading();
    void hideLoading();

    std::string _gatewayUrl;
    Ref<Sprite> _overlay;
};

} // namespace game
