/*
 * Turns the XML of a particle effect into a `ParticleEmitter`. Each setting is a child element
 * found by name, so their order in the file does not matter, and its numbers sit in attributes.
 * The helpers pair a mean with its variance, and `fromPex` puts the results together.
 */
#include "platform/display/ParticleEmitter.h"

#include "platform/data/Xml.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

using Spread = ParticleEmitter::Spread;

// Caps what a file may ask for: 10000 becomes 4096, and a negative count becomes 0.
constexpr int PARTICLE_LIMIT = 4096;
/// The blend factor "one", by its OpenGL number: what lies beneath is kept whole and the particle is added to it.
constexpr int ADDITIVE_DESTINATION = 1;

/// The format is loose about capitals: "particleLifeSpan" stands beside "particleLifespanVariance".
Xml setting(const Xml& pex, std::string_view name) {
    // `std::tolower` is undefined for negative values, so letters come in as unsigned.
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    // If an element occurs twice, the first one counts.
    for (const Xml& element : pex.children()) {
        if (std::ranges::equal(element.name(), name, {}, lowerCase, lowerCase))
            return element;
    }
    return {};
}

// Takes both names because some variances are shortened: "radialAcceleration" goes with
// "radialAccelVariance".
Spread spreadOf(const Xml& pex, std::string_view name, std::string_view varianceName) {
    return {setting(pex, name).numberAttribute("value"), setting(pex, varianceName).numberAttribute("value")};
}

Spread spreadOf(const Xml& pex, const std::string& name) {
    return spreadOf(pex, name, name + "Variance");
}

Point pointOf(const Xml& pex, std::string_view name) {
    return {setting(pex, name).numberAttribute("x"), setting(pex, name).numberAttribute("y")};
}

ParticleEmitter::ColorSpread colorOf(const Xml& pex, const std::string& name) {
    // Both elements are looked up once and kept for the four channels. A missing mean reads as 1
    // and a missing variance as 0.
    const auto channel = [mean = setting(pex, name),
                          variance = setting(pex, name + "Variance")](std::string_view which) {
        return Spread{mean.numberAttribute(which, 1), variance.numberAttribute(which)};
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
}

} // namespace

ParticleEmitter ParticleEmitter::fromPex(const Xml& pex) {
    // Only the destination factor is looked at; any value but 1 gives normal blending.
    const bool isAdditive = setting(pex, "blendFuncDestination").intAttribute("value") == ADDITIVE_DESTINATION;
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field needs the same place in both.
    return {
        .maxParticles = std::clamp(setting(pex, "maxParticles").intAttribute("value"), 0, PARTICLE_LIMIT),
        .lifespan = spreadOf(pex, "particleLifespan"),
        .positionVariance = pointOf(pex, "sourcePositionVariance"),
        .angle = spreadOf(pex, "angle"),
        .speed = spreadOf(pex, "speed"),
        .gravity = pointOf(pex, "gravity"),
        .radialAcceleration = spreadOf(pex, "radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = spreadOf(pex, "tangentialAcceleration", "tangentialAccelVariance"),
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
