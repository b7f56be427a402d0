#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What may be stored in place of a password: 64 hexadecimal digits that are slow to work out, on purpose.
std::string passwordDigest(std::string_view password, std::string_view salt);

} // namespace platform
