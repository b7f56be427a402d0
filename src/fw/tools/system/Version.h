#pragma once

#include <compare>
#include <string_view>

namespace fw {

/// Orders dotted versions as application updaters do: 7.0beta < 7.0rc1 < 7.0 < 7.0.0 < 7.2 < 7.10.
std::strong_ordering compareVersions(std::string_view left, std::string_view right);

} // namespace fw
