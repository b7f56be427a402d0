/*
 * Converts numbers with the standard character conversions, which ignore the locale, and adds the
 * checks those leave to the caller. The text operations work on bytes; the UTF-8 ones tell
 * characters apart by the top two bits of each byte. `replaceAll` is built from `split` and
 * `join`, so their treatment of empty pieces and separators decides what it gives.
 */
#include "platform/data/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr double LARGEST_PLAIN_NUMBER = 1e21;
constexpr double SMALLEST_PLAIN_NUMBER = 1e-6;

template <typename Number, typename Format>
std::optional<double> parseWhole(std::string_view text, Format format) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    // Stopping early counts as failure, so "12px" is no number; neither is "0x" with nothing
    // behind it, nor a value out of range.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return static_cast<double>(number);
}

std::optional<double> parseMagnitude(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseWhole<std::uint64_t>(text.substr(2), 16);
    // Keeps out what the conversion would accept by itself: "inf", "nan" and a second minus sign,
    // as in "--5". An empty text fails here too.
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;
    return parseWhole<double>(text, std::chars_format::general);
}

template <typename Integer>
Integer truncateTo(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    // Clamped before the cast, which is undefined for values out of range. The comparison includes
    // equality because the largest 64-bit integer becomes 2^63 as a double, one more than fits.
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(number);
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The length of the well-formed UTF-8 sequence that opens `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
    // Indexed by length; a smaller code was spelled with more bytes than it needs. C0 80 decodes
    // to 0, below 0x80, and is refused.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0 || lead >= 0xF8)
        return 0;

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length)
        return 0;
    // Strips the length bits off the lead byte. For C3 A9 the mask is 0x1F, which leaves 3; the
    // loop then makes 3 * 64 + 41 = 233.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte))
            return 0;
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST_OF_LENGTH[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal as well, so it loses its sign.
    if (number == 0)
        return "0";

    // From 1e21 up and below 1e-6 the text has an exponent: 1e21 gives "1e+21". Between them even
    // the longest text fits the buffer.
    const bool plain = std::abs(number) < LARGEST_PLAIN_NUMBER && std::abs(number) >= SMALLEST_PLAIN_NUMBER;
    std::array<char, 48> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer.data(), written.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // The sign is taken off here because the conversion knows no plus and takes no sign before
    // hexadecimal digits; "-0x10" gives -16.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto magnitude = parseMagnitude(text);
    return magnitude && negative ? -*magnitude : magnitude;
}

int truncateToInt(double number) {
    return truncateTo<int>(number);
}

std::int64_t truncateToInt64(double number) {
    return truncateTo<std::int64_t>(number);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the front forever, so the text then stays whole.
    while (!separator.empty()) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

// An empty pattern matches at the front and puts the replacement there, whereas `replaceAll`
// leaves the text unchanged.
std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result(text);
    if (const auto at = text.find(pattern); at != std::string_view::npos) {
        result.replace(at, pattern.size(), replacement);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return join(split(text, pattern), replacement);
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::size_t utf8Length(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuation));
}

std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Cuts at the start of the first character too many, so no sequence is split. With "aéb"
        // and 2, the "b" at byte 3 finds the count at 0, and three bytes remain.
        if (!isContinuation(text[at]) && characters-- == 0)
            return text.substr(0, at);
    }
    return text;
}

} // namespace platform
