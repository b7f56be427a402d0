/*
 * Builds the three built-in device descriptions and works out the user's language tag from the
 * environment. `DeviceProfile::of` first fills what all kinds share, then the switch adds the
 * system texts and the services of one kind; an optional it leaves untouched stays empty and so
 * counts as a missing service. The ids and the hardware address are hashes of the install id
 * behind different prefixes, so the same install id gives the same device again. `systemLanguage`
 * passes locale names to `languageTagOf` until one gives a tag.
 */
#include "platform/device/DeviceProfile.h"

#include "platform/data/Digest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr const char* DEFAULT_LANGUAGE = "en-US";
constexpr double PHONE_DPI = 320;
constexpr double DESKTOP_DPI = 96;

constexpr std::string_view AGENT_PREFIX = "Mozilla/";
constexpr const char* ANDROID_AGENT = "Mozilla/5.0 (Linux; Android 4.4.2; Whiskora Phone Build/W1) AppleWebKit/537.36 "
                                      "(KHTML, like Gecko) Version/4.0 Mobile Safari/537.36";
constexpr const char* IOS_AGENT = "Mozilla/5.0 (iPhone; CPU iPhone OS 7_0_4 like Mac OS X) AppleWebKit/537.51.1 "
                                  "(KHTML, like Gecko) Mobile/11B554a";

bool isCode(std::string_view text) {
    // Setting bit 0x20 folds ASCII case: 'F' (0x46) becomes 'f' (0x66). Digits and bytes above
    // 0x7F stay outside the range, so a region such as "419" is no code.
    const auto isLetter = [](char letter) { return (letter | 0x20) >= 'a' && (letter | 0x20) <= 'z'; };
    return (text.size() == 2 || text.size() == 3) && std::ranges::all_of(text, isLetter);
}

std::string inCase(std::string_view letters, bool upper) {
    std::string result;
    for (const char letter : letters) {
        // Valid for letters only, which is why callers check with `isCode` first: clearing the bit
        // in '1' (0x31) would give the control character 0x11.
        result += static_cast<char>(upper ? letter & ~0x20 : letter | 0x20);
    }
    return result;
}

std::string uuidFrom(const std::string& seed) {
    const std::string hex = sha1Hex(seed);
    // SHA-1 gives 40 hex digits; the first 32 fill the groups of 8, 4, 4, 4 and 12.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

/// A locally administered address, so that it is no real adapter's.
std::string hardwareAddressFrom(const std::string& seed) {
    const std::string hex = sha1Hex(seed);
    // The first octet, 02, has the local bit set and the multicast bit clear; ten digits of the
    // hash fill the other five octets.
    return fmt::format("02:{}:{}:{}:{}:{}", hex.substr(0, 2), hex.substr(2, 2), hex.substr(4, 2), hex.substr(6, 2),
                       hex.substr(8, 2));
}

void addPhoneServices(DeviceProfile& profile, const std::string& installId, const std::string& userAgent) {
    profile.capabilities.screenDpi = PHONE_DPI;
    // The prefix in each seed keeps the three ids apart although they share one install id.
    profile.ids = {sha1Hex("device " + installId), uuidFrom("advertiser " + installId),
                   uuidFrom("vendor " + installId)};
    // `languages` must be filled before this, as `front` needs an element. The last field is the
    // agent without its prefix, "5.0 (Linux; ...", so the agent has to begin with "Mozilla/".
    profile.navigator = {userAgent, profile.capabilities.languages.front(), "Netscape",
                         userAgent.substr(AGENT_PREFIX.size())};
    profile.supportsDialogs = true;
}

void setSystem(Capabilities& capabilities, const char* version, const char* os, const char* manufacturer) {
    capabilities.version = version;
    capabilities.os = os;
    capabilities.manufacturer = manufacturer;
}

} // namespace

std::string Capabilities::description() const {
    return fmt::format("V={}&OS={}&M={}&L={}&R={}x{}&DP={}", version, os, manufacturer, language, screenWidth,
                       screenHeight, screenDpi);
}

DeviceProfile DeviceProfile::of(DeviceKind kind, const std::string& language, const std::string& installId) {
    DeviceProfile profile;
    profile.kind = kind;
    profile.capabilities.languages = {language};
    // "pt-BR" gives "pt". Without a hyphen `find` returns npos, and the whole of "fr" is kept.
    profile.capabilities.language = language.substr(0, language.find('-'));
    const std::vector<NetworkInterface> wifi = {{"wifi", true, hardwareAddressFrom("adapter " + installId)}};

    switch (kind) {
    case DeviceKind::Android:
        setSystem(profile.capabilities, "AND 1,0,0,0", "Linux 3.4.0", "Android Linux");
        addPhoneServices(profile, installId, ANDROID_AGENT);
        profile.networkInterfaces = wifi;
        break;
    case DeviceKind::Ios:
        setSystem(profile.capabilities, "IOS 1,0,0,0", "iPhone OS 7.0.4 iPhone5,2", "iOS");
        addPhoneServices(profile, installId, IOS_AGENT);
        // Only this kind reports its adapter through the extension; `networkInterfaces` stays
        // empty here.
        profile.networkExtension = {true, wifi};
        break;
    case DeviceKind::Desktop:
        setSystem(profile.capabilities, "LNX 1,0,0,0", "Linux 6.1", "Linux");
        profile.capabilities.screenDpi = DESKTOP_DPI;
        profile.networkInterfaces = wifi;
        break;
    }
    return profile;
}

std::string languageTagOf(std::string_view locale) {
    // Drops the encoding, the modifier and the later entries of a list: "de_DE@euro" becomes
    // "de_DE", and "fr:en" becomes "fr".
    locale = locale.substr(0, locale.find_first_of(".@:"));
    const auto separator = locale.find_first_of("_-");
    const auto language = locale.substr(0, separator);
    if (!isCode(language)) {
        return {};
    }
    const auto region = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    // A region that is no code is left out and the language still counts: "zh_Hans_CN" has the
    // region text "Hans_CN" and gives "zh".
    return inCase(language, false) + (isCode(region) ? "-" + inCase(region, true) : "");
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A variable that is unset or holds "C" gives an empty tag, and the next one is tried. The
        // null check is needed because a string view cannot be made from a null pointer.
        if (std::string tag = languageTagOf(locale ? locale : ""); !tag.empty()) {
            return tag;
        }
    }
    return DEFAULT_LANGUAGE;
}

} // namespace platform
