// What a device says about itself. The game poses as one of three; a test may describe any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DeviceKind { Android, Ios, Desktop };

/// What kind of program the runtime says it is.
enum class PlayerType { Desktop, PlugIn, ActiveX, Other };

struct Capabilities {
    /// The runtime's version text: "AND 1,0,0,0", "IOS 1,0,0,0" or "LNX 1,0,0,0".
    std::string version;
    /// The operating system's text, such as "iPhone OS 7.0.4 iPhone5,2".
    std::string os;
    /// Holds "Android" or "iOS" on a phone.
    std::string manufacturer;
    PlayerType playerType = PlayerType::Desktop;
    /// The device's language without a region: "fr".
    std::string language = "en";
    /// The preferred languages, never empty: "fr-FR".
    std::vector<std::string> languages = {"en-US"};
    /// The full screen, which is the game's window.
    int screenWidth = 960;
    int screenHeight = 640;
    double screenDpi = 160;

    /// All of the above on one line.
    std::string description() const;
};

struct DeviceIds {
    std::string device;
    std::string advertiser;
    std::string vendor;
};

struct NetworkInterface {
    std::string name;
    bool active = false;
    std::string hardwareAddress;
};

/// The answer of the network-information extension.
struct NetworkReport {
    bool connected = false;
    std::vector<NetworkInterface> interfaces;
};

/// What a page in the device's web view reads from `navigator`.
struct Navigator {
    std::string userAgent;
    std::string language;
    std::string appName;
    std::string appVersion;
};

/// An empty optional is a service that the device does not have.
struct DeviceProfile {
    DeviceKind kind = DeviceKind::Desktop;
    Capabilities capabilities;
    /// The device-id extension.
    std::optional<DeviceIds> ids;
    /// The runtime's own network information.
    std::optional<std::vector<NetworkInterface>> networkInterfaces;
    /// The network-information extension.
    std::optional<NetworkReport> networkExtension;
    /// The hidden web view.
    std::optional<Navigator> navigator;
    bool supportsDialogs = false;

    /// One of the three built-in profiles. `language` is a tag such as "fr" or "pt-BR"; the ids and the hardware
    /// address all follow from `installId`.
    static DeviceProfile of(DeviceKind kind, const std::string& language = "en-US",
                            const std::string& installId = "test");
};

/// The language tag of a locale name: "fr_FR.UTF-8" gives "fr-FR". Empty for "C" and for what is no locale name.
std::string languageTagOf(std::string_view locale);

/// The user's language as the environment gives it, or "en-US".
std::string systemLanguage();

} // namespace platform
