#pragma once

#include <string>
#include <string_view>

namespace fw {

/// Picks gendered and plural wording out of one translated text.
struct UtilsString {
    /// Keeps or drops the segments between separators: "3 point|s|!" gives "3 points!" or "3 point!".
    static std::string addStr(std::string_view str, bool condition, char separator = '|');

    /// Replaces each group by its first variant, or by its second when `condition` is false: "_He|She_ won".
    /// A group with no second variant then leaves nothing.
    static std::string replaceStr(std::string_view str, bool condition, char separatorReplace = '_',
                                  char separator = '|');

    /// ASCII letters only, whatever the locale.
    static std::string toLowerCase(std::string_view str);
    static std::string toUpperCase(std::string_view str);

    static bool contains(std::string_view str, std::string_view part) { return str.find(part) != str.npos; }
};

} // namespace fw
