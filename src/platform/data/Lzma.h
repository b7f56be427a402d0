// The stand-alone LZMA format: 13 header bytes (properties, dictionary size, true size), then the stream.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform {

inline constexpr std::size_t MAX_UNPACKED_SIZE = std::size_t{256} << 20U;

/// `level` runs from 0 (fast; right for data that is already packed) to 9.
Bytes compressLzma(ByteView bytes, unsigned level = 6);

/// Also reads streams whose header leaves the size unknown.
Result<Bytes> decompressLzma(ByteView packed, std::size_t maxSize = MAX_UNPACKED_SIZE);

} // namespace platform
