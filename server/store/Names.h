#pragma once

#include "platform/data/Strings.h"

#include <algorithm>

namespace server {

/// Whether other players can be shown this name: printable, and neither empty nor too long.
inline bool isFitName(std::string_view name) {
    constexpr std::size_t MAX_LENGTH = 24;
    const bool printable = std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return printable && !name.empty() && platform::isValidUtf8(name) && platform::utf8Length(name) <= MAX_LENGTH;
}

} // namespace server
