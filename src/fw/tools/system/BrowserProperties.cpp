/*
 * Extracts the browser, locale, model and system version from a navigator's texts by regular
 * expressions. `from` reads the browser and locale alike for all systems, then takes the Android
 * or the iOS patterns for the rest. A pattern that does not match leaves its field, or its part of
 * it, empty.
 */
#include "fw/tools/system/BrowserProperties.h"

#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"

#include <regex>

namespace fw {
namespace {

constexpr const char* ANDROID_VERSION_REGEXP = R"(Android (\d+(\.+\d+)*))";
// The first `[^;]` takes the space after the semicolon: "; Nexus 5 Build/" gives "Nexus 5".
constexpr const char* ANDROID_MODEL_REGEXP = R"([^;]([^;]*) Build)";
// "iPhone OS 9_3_1 like" gives "9_3_1"; `from` turns the underscores into dots.
constexpr const char* IOS_VERSION_REGEXP = R"(OS (\d+(_+\d+)*))";
// Keeps the semicolon: "(iPhone; CPU" gives "iPhone;". With "/13E238" from "Mobile/13E238", the
// model becomes "iPhone;/13E238".
constexpr const char* IOS_MODEL_REGEXP = R"(\((i[^;]*;))";
constexpr const char* IOS_BUILD_REGEXP = R"(Mobile(\/[^ ]*))";
constexpr const char* BROWSER_REGEXP = R"((opera|chrome|safari|firefox|msie)\/?\s*(\.?\d+(\.\d+)*))";
constexpr const char* BROWSER_VERSION_REGEXP = R"(version\/([\.\d]+))";

/// A group of the first match; empty without one.
std::string capture(const std::string& text, const char* pattern, std::size_t group = 1,
                    std::regex::flag_type flags = {}) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern, std::regex::ECMAScript | flags)) ? match.str(group) : "";
}

std::string localeOf(const std::string& language) {
    // "en-us" gives "en_US"; a language without a hyphen is returned as it is.
    const auto parts = split(language, "-");
    return parts.size() < 2 ? language : parts[0] + "_" + UtilsString::toUpperCase(parts[1]);
}

std::string browserOf(const Navigator& navigator) {
    const std::string name = capture(navigator.userAgent, BROWSER_REGEXP, 1, std::regex::icase);
    if (name.empty())
        return navigator.appName + " " + navigator.appVersion + " -?";
    // Safari's own number is that of its engine, so "Version/" goes first: "Version/9.0
    // Mobile/13E238 Safari/601.1" gives "Safari 9.0". Without it, the number behind the name is
    // used.
    const std::string version = capture(navigator.userAgent, BROWSER_VERSION_REGEXP, 1, std::regex::icase);
    return name + " " +
           (version.empty() ? capture(navigator.userAgent, BROWSER_REGEXP, 2, std::regex::icase) : version);
}

} // namespace

BrowserProperties BrowserProperties::from(const Navigator& navigator, std::string_view operatingSystem) {
    const std::string& agent = navigator.userAgent;
    BrowserProperties properties{agent, localeOf(navigator.language), browserOf(navigator)};
    if (operatingSystem == SystemProperties::DEVICE_ANDROID) {
        properties.operatingSystemVersion = capture(agent, ANDROID_VERSION_REGEXP);
        properties.model = capture(agent, ANDROID_MODEL_REGEXP);
    } else {
        properties.operatingSystemVersion = replaceAll(capture(agent, IOS_VERSION_REGEXP), "_", ".");
        properties.model = capture(agent, IOS_MODEL_REGEXP) + capture(agent, IOS_BUILD_REGEXP);
    }
    return properties;
}

} // namespace fw
