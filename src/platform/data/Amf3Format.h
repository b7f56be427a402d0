// The constants that the AMF3 reader and writer share.
#pragma once

#include <cstdint>

namespace platform::amf3 {

enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    LegacyXml,
    Date,
    Array,
    Object,
    XmlText,
    ByteArray
};

/// The low bit of a header: set when the thing follows, clear when the other bits index a reference table.
inline constexpr std::uint32_t INLINE = 1;

// The further bits of an object's header.
inline constexpr std::uint32_t INLINE_TRAITS = 2;
inline constexpr std::uint32_t EXTERNALIZABLE = 4;
inline constexpr std::uint32_t DYNAMIC = 8;
inline constexpr std::uint32_t TRAITS_INDEX_SHIFT = 2;
inline constexpr std::uint32_t SEALED_COUNT_SHIFT = 4;

/// Integers are 29 bits wide, in two's complement.
inline constexpr std::int32_t INTEGER_RANGE = 1 << 29;
inline constexpr std::int32_t MAX_INTEGER = INTEGER_RANGE / 2 - 1;
inline constexpr std::int32_t MIN_INTEGER = -INTEGER_RANGE / 2;

} // namespace platform::amf3
