#pragma once

#include "platform/device/DeviceProfile.h"

namespace fw {

/// What never changes about the device. The game reads it through `SystemProperties`.
struct BaseProperties {
    enum class Kind { Mobile, Desktop, Web, Other };

    static BaseProperties read(const platform::DeviceProfile& device);

    Kind kind = Kind::Other;
    std::string operatingSystem;
    /// On a desktop only; a phone tells its version through its browser.
    std::string operatingSystemVersion;
    std::string screenSize;
    platform::DeviceIds ids;
};

} // namespace fw
