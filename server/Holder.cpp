/*
 * Reduces an address to the text it is counted under; one without a colon, or that does not parse
 * as IPv6, comes back unchanged.
 */
#include "server/Holder.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace server {

std::string holderOf(std::string_view address) {
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    if (address.find(':') == std::string_view::npos ||
        inet_pton(AF_INET6, std::string(address).c_str(), bytes.data()) != 1)
        return std::string(address);
    constexpr std::array<unsigned char, 12> MAPPED{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::ranges::equal(MAPPED, std::span(bytes).first(MAPPED.size())))
        return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    // Unpadded, the bytes 1, 0x23 and 0x12, 3 would both read "123".
    return fmt::format("{:02x}::/64", fmt::join(std::span(bytes).first(8), ""));
}

} // namespace server
