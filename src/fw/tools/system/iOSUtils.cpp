/*
 * Splits the runtime's system text into words and picks out the system version and the iPod model,
 * which `compareVersions` then sets against the version asked about. The text is read anew for
 * each question, and nothing is stored.
 */
#include "fw/tools/system/iOSUtils.h"

#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/system/Version.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"

namespace fw {
namespace {

std::vector<std::string> systemWords() {
    return split(Device::current().capabilities().os, " ");
}

std::optional<std::string> iPodVersion() {
    std::optional<std::string> version;
    for (const std::string& word : systemWords()) {
        // "iPod5,1" becomes "5,1" and then "5.1". The comma has to go because `compareVersions`
        // does not count it among its separators.
        if (UtilsString::contains(word, "iPod"))
            version = replaceAll(replaceFirst(word, "iPod", ""), ",", ".");
    }
    return version;
}

} // namespace

std::string iOSUtils::getOsVersion() {
    const auto words = systemWords();
    std::string version;
    // Stops one word early, so that an "OS" at the end has no successor to read. Writing `i + 1`
    // also keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "OS")
            version = words[i + 1];
    }
    return version;
}

bool iOSUtils::isLowerOsVersion(std::string_view version) {
    const std::string own = getOsVersion();
    return own.empty() || version.empty() || compareVersions(own, version) < 0;
}

bool iOSUtils::isIPod() {
    return SystemProperties::isDeviceIOS() && iPodVersion();
}

bool iOSUtils::isIPodLowerVersion(std::string_view version) {
    const auto own = iPodVersion();
    return own && compareVersions(*own, version) < 0;
}

} // namespace fw
