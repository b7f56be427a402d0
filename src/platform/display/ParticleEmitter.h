// How a particle effect looks and moves, as a ".pex" file describes it; content/README.md lists the elements.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/RenderModes.h"

#include <array>

namespace platform {

class Xml;

struct ParticleEmitter {
    /// Each particle gets a value up to `variance` on either side of `mean`.
    struct Spread {
        double mean = 0;
        double variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using ColorSpread = std::array<Spread, 4>;

    /// What the file leaves out is 0, except that colours are opaque white.
    static ParticleEmitter fromPex(const Xml& pex);

    int maxParticles = 0;
    /// Seconds.
    Spread lifespan;
    Point positionVariance;
    /// Degrees, clockwise from the right.
    Spread angle;
    /// Units a second.
    Spread speed;
    Point gravity;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    /// A particle's width.
    Spread startSize;
    Spread endSize;
    /// Degrees.
    Spread startRotation;
    Spread endRotation;
    ColorSpread startColor;
    ColorSpread endColor;
    BlendMode blendMode = BlendMode::Normal;
};

} // namespace platform
