#pragma once

#include "platform/device/DeviceProfile.h"

namespace fw {

/// What a phone's browser gives away about the phone. The game reads it through `SystemProperties`.
struct BrowserProperties {
    /// `operatingSystem` is "android" or "ios".
    static BrowserProperties from(const platform::Navigator& navigator, std::string_view operatingSystem);

    std::string userAgent;
    /// "en_US", or "fr" for a language without a region.
    std::string locale;
    /// Name and version.
    std::string browser;
    std::string model;
    std::string operatingSystemVersion;
};

} // namespace fw
