// A two-pole state-variable filter. It stays stable however fast it is retuned.
#pragma once

#include "tools/bake/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

class ResonantFilter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    // Changes the coefficients and keeps the state, so it may be called in the middle of a sound.
    // The limit of 0.45 keeps the tangent away from its pole at half the sample rate. The
    // resonance must not be 0.
    void tune(double hertz, double resonance) {
        _gain = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
        _damping = 1 / resonance;
    }

    Output next(double sample) {
        // Solved first, because the low and band outputs of this same sample feed back into it.
        const double high = (sample - (_gain + _damping) * _band - _low) / (1 + _gain * (_gain + _damping));
        const double band = _gain * high + _band;
        const double low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, band, high};
    }

private:
    double _gain = 0;
    double _damping = 1;
    double _band = 0;
    double _low = 0;
};

} // namespace bake
