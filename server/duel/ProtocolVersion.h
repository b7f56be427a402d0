// The version of the duel protocol that this server speaks.
#pragma once

#include <string_view>

namespace server {

/// As "getConfig" announces it.
inline constexpr std::string_view PROTOCOL_VERSION = "1.3";
/// As the game then sends it in its login.
inline constexpr std::string_view LOGIN_VERSION = "1.3.0";

} // namespace server
