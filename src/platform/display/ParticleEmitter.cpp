#include "platform/display/ParticleEmitter.h"

#include "platform/data/Xml.h"

#include <algorithm>

namespace platform {
namespace {

using Spread = ParticleEmitter::Spread;

constexpr int PARTICLE_LIMIT = 4096;
/// The blend factor "one", by its OpenGL number: what lies beneath is kept whole and the particle is added to it.
constexpr int ADDITIVE_DESTINATION = 1;

Spread spreadOf(const Xml& pex, const std::string& name) {
    return {pex.child(name).numberAttribute("value"), pex.child(name + "Variance").numberAttribute("value")};
}

Point pointOf(const Xml& pex, std::string_view name) {
    return {pex.child(name).numberAttribute("x"), pex.child(name).numberAttribute("y")};
}

ParticleEmitter::ColorSpread colorOf(const Xml& pex, const std::string& name) {
    const auto channel = [mean = pex.child(name), variance = pex.child(name + "Variance")](std::string_view which) {
        return Spread{mean.numberAttribute(which, 1), variance.numberAttribute(which)};
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
}

} // namespace

ParticleEmitter ParticleEmitter::fromPex(const Xml& pex) {
    const bool isAdditive = pex.child("blendFuncDestination").intAttribute("value") == ADDITIVE_DESTINATION;
    return {
        .maxParticles = std::clamp(pex.child("maxParticles").intAttribute("value"), 0, PARTICLE_LIMIT),
        .lifespan = spreadOf(pex, "particleLifespan"),
        .positionVariance = pointOf(pex, "sourcePositionVariance"),
        .angle = spreadOf(pex, "angle"),
        .speed = spreadOf(pex, "speed"),
        .gravity = pointOf(pex, "gravity"),
        .radialAcceleration = spreadOf(pex, "radialAcceleration"),
        .tangentialAcceleration = spreadOf(pex, "tangentialAcceleration"),
        .startSize = spreadOf(pex, "startParticleSize"),
        .endSize = spreadOf(pex, "finishParticleSize"),
        .startRotation = spreadOf(pex, "rotationStart"),
        .endRotation = spreadOf(pex, "rotationEnd"),
        .startColor = colorOf(pex, "startColor"),
        .endColor = colorOf(pex, "finishColor"),
        .blendMode = isAdditive ? BlendMode::Add : BlendMode::Normal,
    };
}

} // namespace platform
