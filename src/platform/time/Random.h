#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// Random numbers for play, the same on every machine for one seed. Not for keys or tokens.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The source that the game draws from; seeded by the system unless a script seeds it.
    static Random& shared();

    void seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t next();

    /// In [0, 1).
    double real();
    /// In [low, high).
    double real(double low, double high) { return low + real() * (high - low); }
    /// One of 0 to `count` - 1; 0 when `count` is 0.
    int below(std::size_t count) { return static_cast<int>(real() * static_cast<double>(count)); }

    template <class Range>
    void shuffle(Range& range) {
        for (std::size_t left = std::size(range); left > 1; --left)
            std::swap(range[left - 1], range[below(left)]);
    }

private:
    std::uint64_t _state;
};

} // namespace platform
