// Numbers to and from text without the locale, and the small text operations that the standard library lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The shortest text that reads back as `number`; whole numbers have no fraction.
std::string numberToText(double number);

/// Reads a decimal or "0x" number that fills the whole text, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// Cuts toward zero and clamps; NaN gives 0.
int truncateToInt(double number);
std::int64_t truncateToInt64(double number);

std::string_view trimmed(std::string_view text);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

bool isValidUtf8(std::string_view text);

/// The number of characters of a UTF-8 text.
std::size_t utf8Length(std::string_view text);

/// The first `characters` characters of a UTF-8 text.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);

} // namespace platform
