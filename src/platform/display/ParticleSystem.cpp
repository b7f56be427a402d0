/*
 * Simulates particles on a clock and draws them through one reused tile. An advance is cut into
 * steps; each step moves the living particles, drops the expired ones and then emits new ones,
 * whose values are picked at random around the emitter's means. Drawing changes no particle: its
 * look is interpolated by age between two looks fixed at birth.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A long advance is cut into steps, so that it ends where the frames it stands for would have.
constexpr double LONGEST_STEP = 1.0 / 30;
// Keeps lifespans above zero, because the emission rate and the age ratio both divide by one.
constexpr double SHORTEST_LIFE = 0.01;

unsigned channelOf(double fraction) {
    return static_cast<unsigned>(std::lround(std::clamp(fraction, 0.0, 1.0) * 0xFF));
}

} // namespace

// With 100 particles at most and a mean lifespan of 2 s, the rate is 50 a second. It is worked out
// once, so a later `setLifespan` does not alter it.
ParticleSystem::ParticleSystem(const Xml& pex, Ref<Texture> texture)
    : _emitter(ParticleEmitter::fromPex(pex)),
      _emissionRate(_emitter.maxParticles / std::max(_emitter.lifespan.mean, SHORTEST_LIFE)),
      _tile({}, std::move(texture)), _random(Random::shared().next()) {
    _particles.reserve(static_cast<std::size_t>(_emitter.maxParticles));
    setBlendMode(_emitter.blendMode);
}

// Replaces whatever time was left instead of adding to it.
void ParticleSystem::start(double duration) {
    _emissionLeft = duration;
}

// Without clearing, the living particles run out their time and COMPLETE follows from
// `advanceTime`. With clearing, the system is idle at once, and the next advance returns before it
// could raise the event.
void ParticleSystem::stop(bool clearParticles) {
    _emissionLeft = 0;
    if (clearParticles)
        _particles.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    const auto isActive = [this] { return isEmitting() || !_particles.empty(); };
    if (!isActive())
        return;
    // An advance of 0.05 s makes one step of 1/30 s and one of about 0.0167 s.
    for (; seconds > 0 && isActive(); seconds -= LONGEST_STEP)
        step(std::min(seconds, LONGEST_STEP));
    if (!isActive())
        dispatchEvent(COMPLETE);
}

void ParticleSystem::step(double seconds) {
    for (Particle& particle : _particles)
        move(particle, seconds);
    // The dead go before the emission, so that their places under `maxParticles` are free for
    // particles born in this step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (isEmitting())
        emit(std::min(seconds, _emissionLeft));
}

void ParticleSystem::emit(double seconds) {
    _emissionLeft -= seconds;
    // At 50 a second, a step of 1/30 s owes 1.67 particles: one is born with a head start of 0.67
    // / 50 = 0.013 s, and 0.67 is carried into the next step.
    for (_owed += seconds * _emissionRate; _owed >= 1;) {
        --_owed;
        // A particle that finds no room is dropped, not postponed, so no burst follows when places
        // come free.
        if (numParticles() >= _emitter.maxParticles)
            continue;
        // It was due some time into the step; without that head start, fast particles would leave in rings.
        _particles.push_back(newParticle());
        move(_particles.back(), _owed / _emissionRate);
    }
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    const double distance = particle.position.length();
    // At the origin there is no outward direction, so only gravity acts there.
    const Point outwards = distance > 0 ? particle.position * (1 / distance) : Point{};
    const Point acceleration = _emitter.gravity + outwards * particle.radialAcceleration +
                               Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    // The position uses the velocity just updated, so the path depends on the step length.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.age += seconds;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const Matrix heading = Matrix::rotation(radians(pick(_emitter.angle)));
    return {
        .position = {pick({0, _emitter.positionVariance.x}), pick({0, _emitter.positionVariance.y})},
        .velocity = heading.apply({pick(_emitter.speed), 0}),
        .radialAcceleration = pick(_emitter.radialAcceleration),
        .tangentialAcceleration = pick(_emitter.tangentialAcceleration),
        .age = 0,
        .lifespan = std::max(pick(_emitter.lifespan), SHORTEST_LIFE),
        .first = newLook(_emitter.startSize, _emitter.startRotation, _emitter.startColor),
        .last = newLook(_emitter.endSize, _emitter.endRotation, _emitter.endColor),
    };
}

ParticleSystem::Look ParticleSystem::newLook(ParticleEmitter::Spread size, ParticleEmitter::Spread rotation,
                                             const ParticleEmitter::ColorSpread& color) {
    return {std::max(pick(size), 0.0),
            radians(pick(rotation)),
            {pick(color[0]), pick(color[1]), pick(color[2]), pick(color[3])}};
}

double ParticleSystem::pick(ParticleEmitter::Spread spread) {
    // A mean of 30 with a variance of 5 gives values from 25 to 35.
    return spread.mean + spread.variance * _random.real(-1, 1);
}

void ParticleSystem::render(Painter& painter) {
    if (!_tile.texture)
        return;
    for (const Particle& particle : _particles) {
        shapeTile(particle);
        painter.draw(_tile);
    }
}

void ParticleSystem::shapeTile(const Particle& particle) {
    const Look& first = particle.first;
    const Look& last = particle.last;
    // Capped because a newborn's head start can exceed its lifespan before the next step removes
    // it.
    const double ratio = std::min(particle.age / particle.lifespan, 1.0);
    std::array<double, 4> color{};
    for (std::size_t channel = 0; channel < color.size(); ++channel)
        color[channel] = std::lerp(first.color[channel], last.color[channel], ratio);

    const double width = std::lerp(first.size, last.size, ratio);
    const double height = width * _tile.texture->height() / _tile.texture->width();
    // Centred on the origin before the transformation, so that the tile turns about its own middle
    // and is then moved into place.
    _tile.setRect({-width / 2, -height / 2, width, height});
    _tile.setColor(rgb(channelOf(color[0]), channelOf(color[1]), channelOf(color[2])));
    _tile.setAlpha(std::clamp(color[3], 0.0, 1.0));
    _tile.transform(Matrix::rotation(std::lerp(first.rotation, last.rotation, ratio))
                        .then(Matrix::translation(particle.position.x, particle.position.y)));
}

void ParticleSystem::tearDown() {
    stop(true);
    _tile.texture.reset();
    Node::tearDown();
}

} // namespace platform
