// Encodes a sound with the "lame" program. The file says how much padding the encoder added, so it loops without a gap.
#pragma once

#include "platform/data/Bytes.h"
#include "tools/bake/sound/Mix.h"

namespace bake {

Bytes encodeMp3(const Stereo& sound);

} // namespace bake
