// The bounds that every decoder puts on outside input.
#pragma once

#include <cstddef>

namespace platform {

/// How deep lists, records and elements may nest.
inline constexpr std::size_t MAX_NESTING = 64;

/// How many members one record may have; members are looked up by a linear search.
inline constexpr std::size_t MAX_MEMBERS = 4096;

} // namespace platform
