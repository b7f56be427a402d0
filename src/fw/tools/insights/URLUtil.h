#pragma once

#include "fw/Prelude.h"

#include <map>

namespace fw {

/// Finds where a launch came from, as a UTM query, in launch links and notification parameters.
class URLUtil {
public:
    /// A launch from the application's icon.
    static constexpr const char* DEFAULT_UTM = "utm_source=application&utm_medium=icon&utm_campaign=icon";

    URLUtil() = delete;

    /// The pairs of a URL's query, values decoded. One value with a bad escape or invalid UTF-8 voids them all.
    static std::map<std::string, std::string> extractVars(std::string_view url);

    static std::string extractUTM(std::string_view url, std::string_view defaultUTM = {});
    /// The source that a text names, or the first text of a list or record that names one.
    static std::string extractUTMFromObject(const Value& o, std::string_view defaultUTM = {});

    static bool isSpecialUTM(std::string_view utm) { return utm != DEFAULT_UTM; }
};

} // namespace fw
