// A node that throws particles from its origin, once it is started and on a clock. It has no size and takes no touches.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/Tile.h"
#include "platform/time/Animatable.h"
#include "platform/time/Random.h"

#include <limits>
#include <vector>

namespace platform {

class ParticleSystem : public Node, public Animatable {
public:
    /// The emission is over and its last particle has died.
    static constexpr EventType<> COMPLETE{"ParticleSystem.complete"};

    ParticleSystem(const Xml& pex, Ref<Texture> texture);

    /// Emits for so many seconds, at the rate that keeps the file's `maxParticles` alive over the file's lifespan.
    void start(double duration = std::numeric_limits<double>::infinity());
    void stop(bool clearParticles = false);
    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

    /// These two hold for the particles still to come.
    double speed() const { return _emitter.speed.mean; }
    void setSpeed(double speed) { _emitter.speed.mean = speed; }
    double lifespan() const { return _emitter.lifespan.mean; }
    void setLifespan(double seconds) { _emitter.lifespan.mean = seconds; }

    void advanceTime(double seconds) override;

protected:
    void tearDown() override;
    void render(Painter& painter) override;

private:
    /// What changes evenly from a particle's birth to its death.
    struct Look {
        double size;
        double rotation;
        std::array<double, 4> color;
    };

    struct Particle {
        Point position;
        Point velocity;
        double radialAcceleration;
        double tangentialAcceleration;
        double age;
        double lifespan;
        Look first;
        Look last;
    };

    void step(double seconds);
    void emit(double seconds);
    void move(Particle& particle, double seconds) const;
    Particle newParticle();
    Look newLook(ParticleEmitter::Spread size, ParticleEmitter::Spread rotation,
                 const ParticleEmitter::ColorSpread& color);
    double pick(ParticleEmitter::Spread spread);
    void shapeTile(const Particle& particle);

    ParticleEmitter _emitter;
    /// Particles a second.
    double _emissionRate;
    double _emissionLeft = 0;
    /// The fraction of a particle that earlier steps left unborn.
    double _owed = 0;
    std::vector<Particle> _particles;
    Tile _tile;
    Random _random;
};

} // namespace platform
