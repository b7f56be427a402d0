// How a script names a text without spelling all of it.
#pragma once

#include <string>
#include <string_view>

namespace play {

/// The whole text must match; a "*" in the pattern stands for any run of characters.
bool matches(std::string_view pattern, std::string_view text);

/// The text with every run of blanks and line breaks made one space.
std::string onOneLine(std::string_view text);

} // namespace play
