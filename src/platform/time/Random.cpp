#include "platform/time/Random.h"

#include <random>

namespace platform {

Random& Random::shared() {
    static Random random = [] {
        std::random_device device;
        return Random(std::uint64_t{device()} << 32 | device());
    }();
    return random;
}

std::uint64_t Random::next() {
    // SplitMix64: one word of state, and nearby seeds give unrelated sequences.
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

double Random::real() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace platform
