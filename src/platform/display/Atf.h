// The ".atf" texture file: a short header around losslessly packed, premultiplied pixels. It is made for cartoon art,
// where most pixels repeat a neighbour, and unpacks at close to the speed of a memory copy.
#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

std::vector<std::uint8_t> encodeAtf(const Bitmap& bitmap);

/// Checks the header and the checksum without unpacking. Gives nothing for a foreign, cut or damaged file.
std::optional<PixelSize> inspectAtf(std::span<const std::uint8_t> bytes);

std::optional<Bitmap> decodeAtf(std::span<const std::uint8_t> bytes);

} // namespace platform
