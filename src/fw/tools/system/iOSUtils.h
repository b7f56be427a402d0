#pragma once

#include <string>
#include <string_view>

namespace fw {

/// Answers version questions from the runtime's system text, such as "iPhone OS 7.0.4 iPhone5,2".
struct iOSUtils {
    /// The word after "OS"; empty when there is none.
    static std::string getOsVersion();
    /// Also true when either version is empty.
    static bool isLowerOsVersion(std::string_view version = "7.0.0");

    static bool isIPod();
    /// "iPod5,1" is version 5.1. False for anything but an iPod.
    static bool isIPodLowerVersion(std::string_view version = "5.0");
};

} // namespace fw
