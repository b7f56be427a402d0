// Digests, and the unguessable bytes that keys and tokens are made of.
#pragma once

#include "platform/data/Bytes.h"

namespace platform {

/// Two lower-case hexadecimal digits a byte.
std::string toHex(ByteView bytes);

/// 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view text);

/// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view text);

/// From the system's entropy, never from the game's seedable random source.
Bytes secureRandomBytes(std::size_t count);

/// Takes the same time wherever two texts of one length differ.
bool secretsEqual(std::string_view first, std::string_view second);

} // namespace platform
