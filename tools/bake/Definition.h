// The three sizes in which textures are baked.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bake {

struct Definition {
    std::string_view name;
    double scale; // texture pixels for one HD pixel

    std::string folder() const { return "textures/" + std::string(name) + "/"; }
};

inline constexpr Definition SD{"SD", 0.5};
inline constexpr Definition HD{"HD", 1};
inline constexpr Definition XHD{"XHD", 2};
inline constexpr std::array DEFINITIONS{SD, HD, XHD};

} // namespace bake
