/*
 * Rewrites marked-up translated texts and changes the case of ASCII letters. `addStr` and
 * `replaceStr` both leave the cutting to `rewriteMarked` and only decide what becomes of each
 * marked segment.
 */
#include "fw/tools/text/UtilsString.h"

#include "platform/data/Strings.h"

namespace fw {
namespace {

/// Copies what lies outside pairs of marks and lets `rewrite` replace what lies inside. An open pair is dropped.
template <class Rewrite>
std::string rewriteMarked(std::string_view str, char mark, Rewrite rewrite) {
    // Pieces at odd places lie between two marks: "3 point|s|!" gives "3 point", "s" and "!". The
    // count relies on empty pieces being kept, as when a text begins with a mark.
    const auto pieces = platform::split(str, {&mark, 1});
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool inside = i % 2 == 1;
        if (!inside) {
            result += pieces[i];
        } else if (i + 1 < pieces.size()) {
            result += rewrite(pieces[i]);
        }
    }
    return result;
}

std::string shiftLetters(std::string_view str, char fromA, char toA) {
    std::string result(str);
    for (char& c : result) {
        // Covers the 26 letters from `fromA` on; other bytes, those of accented UTF-8 letters
        // included, stay as they are.
        if (c >= fromA && c <= fromA + ('z' - 'a')) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

} // namespace

std::string UtilsString::addStr(std::string_view str, bool condition, char separator) {
    return rewriteMarked(str, separator, [&](const std::string& segment) { return condition ? segment : ""; });
}

std::string UtilsString::replaceStr(std::string_view str, bool condition, char separatorReplace, char separator) {
    return rewriteMarked(str, separatorReplace, [&](const std::string& group) {
        const auto variants = platform::split(group, {&separator, 1});
        const size_t chosen = condition ? 0 : 1;
        // For "_He|She_ won" the group is "He|She", and a false condition picks "She". Variants
        // after the second are ignored.
        return chosen < variants.size() ? variants[chosen] : "";
    });
}

std::string UtilsString::toLowerCase(std::string_view str) {
    return shiftLetters(str, 'A', 'a');
}

std::string UtilsString::toUpperCase(std::string_view str) {
    return shiftLetters(str, 'a', 'A');
}

} // namespace fw
