// Plays a score into a finished stereo sound: in its room, at the common loudness, and closed into a ring if it loops.
#pragma once

#include "tools/bake/sound/Score.h"

#include <array>

namespace bake {

using Stereo = std::array<Samples, 2>;

// No sample of a mix is larger. The rest is left for the overshoot of MP3 coding and for sounds that play together.
inline constexpr float MIX_CEILING = 0.72F;

Stereo mixScore(const Score& score);

} // namespace bake
