// Small helpers for reading and writing the words and numbers of source files.
#pragma once

#include "platform/data/Strings.h"
#include "platform/display/Color.h"
#include "tools/bake/Prelude.h"

namespace bake {

// The trimmed pieces between separators, empty ones included.
std::vector<std::string> splitTrimmed(std::string_view text, char separator);

// The pieces between runs of blanks.
std::vector<std::string> splitWords(std::string_view text);

// "#RRGGBB" or "#RGB" as 0xRRGGBB.
std::optional<Color> parseColor(std::string_view text);

// At most four decimals, and none for a whole number.
std::string formatNumber(double number);

} // namespace bake
