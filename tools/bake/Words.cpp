/*
 * Cuts the text of source files into pieces, reads colours from it and writes numbers in a short
 * form, with no state between calls.
 */
#include "tools/bake/Words.h"

#include <fmt/core.h>

#include <charconv>

namespace bake {

namespace {
constexpr std::string_view BLANKS = " \t\r\n";
}

std::vector<std::string> splitTrimmed(std::string_view text, char separator) {
    auto pieces = split(text, {&separator, 1});
    for (std::string& piece : pieces)
        piece = std::string(trimmed(piece));
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(BLANKS); start != text.npos;) {
        // The last word may have no blank after it: `end` is then npos, substr takes the rest, and
        // searching on from npos ends the loop.
        const auto end = text.find_first_of(BLANKS, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

std::optional<Color> parseColor(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return std::nullopt;
    std::string digits;
    for (const char digit : text.substr(1))
        digits.append(text.size() == 4 ? 2 : 1, digit);
    Color color = 0;
    // Reading must reach the end of the digits: "#12x" is doubled to "1122xx" and refused, as it
    // stops at the first x.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), color, 16).ptr != digits.data() + digits.size())
        return std::nullopt;
    return color;
}

// 3 goes from "3.0000" over "3." to "3", and -0.00001 from "-0.0000" over "-0" to "0".
std::string formatNumber(double number) {
    std::string text = fmt::format("{:.4f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace bake
