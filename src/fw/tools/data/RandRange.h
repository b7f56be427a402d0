#pragma once

#include "platform/time/Random.h"

#include <cmath>

namespace fw {

/// A random whole number from `start` up to, but never, `end`.
inline int randRange(double start, double end) {
    return static_cast<int>(std::floor(platform::Random::shared().real(start, end)));
}

} // namespace fw
