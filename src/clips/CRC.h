// The standard CRC-32, by which the converter recognises a picture it has seen.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Bytes.h"

namespace clips {

struct CRC {
    static std::uint32_t getCRC(ByteView bytes);
};

} // namespace clips
