/*
 * Converts between UTF-8 and code points one letter at a time, with GLib validating each, and puts
 * U+FFFD in place of whatever fails.
 */
#include "platform/text/Utf8.h"

#include <glib.h>

namespace platform {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int LONGEST_SEQUENCE = 6;

} // namespace

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const gunichar letter = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // Failed reads return values beyond U+10FFFF, so this one check covers them.
        const bool valid = g_unichar_validate(letter);
        codePoints += valid ? static_cast<char32_t>(letter) : REPLACEMENT;
        // After a failure just one byte is skipped: a cut-off E2 82 gives two U+FFFD.
        text.remove_prefix(valid ? static_cast<std::size_t>(g_unichar_to_utf8(letter, nullptr)) : 1);
    }
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t letter : codePoints) {
        char bytes[LONGEST_SEQUENCE];
        const int length = g_unichar_to_utf8(letter != 0 && g_unichar_validate(letter) ? letter : REPLACEMENT, bytes);
        text.append(bytes, static_cast<std::size_t>(length));
    }
    return text;
}

} // namespace platform
