#pragma once

#include "fw/Prelude.h"
#include "fw/tools/system/NetworkType.h"

namespace platform {
class Node;
class Stage;
} // namespace platform

namespace fw {

/// What is known of the device: its kind, ids, screen, network and browser. It also turns the runtime's launch,
/// foreground and background notices into starts and stops that come strictly in turn.
class SystemProperties {
public:
    static constexpr const char* DEVICE_IOS = "ios";
    static constexpr const char* DEVICE_ANDROID = "android";
    static constexpr const char* DEVICE_DESKTOP = "desktop";
    static constexpr const char* DEVICE_WEB = "web";
    static constexpr const char* DEVICE_OTHER = "other";

    /// Receives the launch arguments; none when the application merely comes back to the foreground.
    using StartListener = Callback<std::vector<std::string>>;

    /// Whether every step logs what it found.
    static inline bool debug = false;
    /// What `isConnectedAsynch` asks when it is given no address.
    static inline std::string probeUrl = "https://example.com/";

    /// Reads what can be read at once and starts reading the browser's values. The callback comes when that is over,
    /// even if it failed. A later call only replaces the callback, or calls it at once.
    static void initialize(Node* contextView, Callback<> onAsyncPropertiesRetrieved = {});
    /// Needs a view that is on a stage.
    static void retrieveAsyncProperties(Node* contextView, Callback<> onAsyncPropertiesRetrieved = {});
    static bool areSyncPropertiesRetrieved();
    static bool areAsyncPropertiesRetrieved();

    static bool isMobileDevice();
    static bool isDesktopDevice();
    static bool isWebDevice();
    static bool isOtherDevice();
    static bool isDeviceIOS();
    static bool isDeviceANDROID();

    static std::string operatingSystem();
    /// "960x640".
    static std::string screenSize();
    /// The ids are empty off a phone.
    static std::string deviceID();
    static std::string advertiserID();
    static std::string vendorID();
    static Ref<Stage> stage();
    static double dpi();
    static double getRecommendedScale(double baseDPI = 160);

    /// The browser's values are empty until they have been retrieved.
    static std::string operatingSystemVersion();
    static std::string userAgent();
    static std::string locale();
    static std::string browser();
    static std::string model();

    /// The network is read again when the last reading is ten seconds old.
    static bool isConnected();
    static bool hasWifi();
    static bool hasMobile();
    /// A `NetworkType`.
    static std::string connectionType();
    static std::string macAddress();
    /// The SHA-1 of the hardware address.
    static std::string odin1();
    /// Asks an address whether the network answers, then calls back; `isConnected` has the answer.
    static void isConnectedAsynch(Callback<> callbackNetworkStatus = {}, const std::string& url = {});

    /// With `postDispatching`, a listener added after the start is called at once.
    static void addOnStartListener(const StartListener& listener, bool postDispatching = false);
    static void addOnStopListener(const Callback<>& listener);
    static void removeOnStartListener(const StartListener& listener);
    static void removeOnStopListener(const Callback<>& listener);
};

} // namespace fw
