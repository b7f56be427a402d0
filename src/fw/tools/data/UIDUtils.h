#pragma once

#include <string>
#include <string_view>

namespace fw {

/// Identifiers that are unique, though no secret.
struct UIDUtils {
    /// Each "X" of the pattern takes the next of 40 upper-case hexadecimal digits; those after the fortieth take none.
    static std::string generate(std::string_view pattern = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX");
};

} // namespace fw
