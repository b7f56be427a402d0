// The names of the texture definitions, which are also the names of their folders.
#pragma once

namespace core {

struct TextureType {
    static constexpr const char* SD = "SD";
    static constexpr const char* HD = "HD";
    static constexpr const char* XHD = "XHD";
    static constexpr const char* NOSCALE = "NOSCALE";
};

} // namespace core
