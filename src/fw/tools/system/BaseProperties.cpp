/*
 * Works out the kind of device, its system and its screen size from the player's capabilities.
 * `read` lets `systemOf` choose the system, then adds the screen size and, for phones alone, the
 * identifiers.
 */
#include "fw/tools/system/BaseProperties.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"

namespace fw {
namespace {

using Kind = BaseProperties::Kind;

BaseProperties desktopNamed(const std::string& name) {
    constexpr std::size_t WINDOWS_VERSION_START = 8;
    // "Windows 10" gives "10" from position 8. The bare "Windows" has 7 characters, and `min`
    // keeps `substr` from throwing: the version is then empty.
    if (UtilsString::contains(name, "Windows"))
        return {Kind::Desktop, "windows", name.substr(std::min(WINDOWS_VERSION_START, name.size()))};
    // The version is the last word: "Mac OS 10.15.7" gives "10.15.7".
    if (UtilsString::contains(name, "Mac"))
        return {Kind::Desktop, "mac", split(name, " ").back()};
    if (UtilsString::contains(name, "Linux"))
        return {Kind::Desktop, "linux", split(name, " ").back()};
    // An unknown name is itself the system, with no version.
    return {Kind::Desktop, name};
}

// The version text is tested before the player type, so a phone is recognised whatever its player
// type. What no test claims counts as web.
BaseProperties systemOf(const Capabilities& capabilities) {
    if (UtilsString::contains(capabilities.version, "IOS"))
        return {Kind::Mobile, SystemProperties::DEVICE_IOS};
    if (UtilsString::contains(capabilities.version, "AND"))
        return {Kind::Mobile, SystemProperties::DEVICE_ANDROID};
    if (capabilities.playerType == PlayerType::Desktop)
        return desktopNamed(capabilities.os);
    if (capabilities.playerType == PlayerType::Other)
        return {Kind::Other, SystemProperties::DEVICE_OTHER};
    return {Kind::Web, SystemProperties::DEVICE_WEB};
}

DeviceIds idsOf(const DeviceProfile& phone) {
    if (!phone.ids) {
        Log::e("Error : L'extension des identifiants n'est pas intégrée, ils ne peuvent pas être lus.",
               typeid(SystemProperties));
    }
    return phone.ids.value_or(DeviceIds{});
}

} // namespace

BaseProperties BaseProperties::read(const DeviceProfile& device) {
    const Capabilities& capabilities = device.capabilities;
    BaseProperties properties = systemOf(capabilities);
    properties.screenSize = std::to_string(capabilities.screenWidth) + "x" + std::to_string(capabilities.screenHeight);
    // Asked on phones only, which also keeps the error in `idsOf` out of the logs of other
    // devices.
    if (properties.kind == Kind::Mobile)
        properties.ids = idsOf(device);
    if (SystemProperties::debug)
        Log::i("Système : " + properties.operatingSystem + " " + properties.screenSize, typeid(SystemProperties));
    return properties;
}

} // namespace fw
