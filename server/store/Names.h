// The names that players show one another: which are fit to be shown, and when two of them are one name. Two names
// are one when they read alike: the same letters typed two ways, or in another case, make the same name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t MAX_NAME_LENGTH = 24;

/// The name as it is to be kept and shown: normalised, without spaces around it, one space between its words. None for
/// a name that others cannot be shown: empty or too long, not UTF-8, with a control, invisible or direction character,
/// with nothing visible, or with a word that mixes Latin letters with Cyrillic or Greek ones, which read alike.
std::optional<std::string> fitName(std::string_view name);

/// The same for two names that are one: the name normalised and folded to one case. Any text has one.
std::string nameKey(std::string_view name);

} // namespace server
