/*
 * Computes the checksum a byte at a time from a 256-entry table built at compile time.
 */
#include "clips/CRC.h"

#include <array>

namespace clips {

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;

constexpr auto TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        // Eight shifts, lowest bit first, are done here in advance, so `getCRC` needs one lookup
        // per byte.
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ (remainder & 1 ? POLYNOMIAL : 0);
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

std::uint32_t CRC::getCRC(ByteView bytes) {
    // Starting from all ones makes leading zero bytes count. Empty input gives 0.
    std::uint32_t remainder = ~0U;
    for (const std::uint8_t byte : bytes)
        remainder = (remainder >> 8) ^ TABLE[(remainder ^ byte) & 0xFF];
    return ~remainder;
}

} // namespace clips
