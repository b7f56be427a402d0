// Conversions between UTF-8 and code points that accept any bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string toCodePoints(std::string_view text);

/// What is not a character becomes U+FFFD.
std::string fromCodePoints(std::u32string_view codePoints);

} // namespace platform
