// Light rays that turn about the container's origin, with one burst of fireworks.
#pragma once

#include "utils/ui/BasicStUI.h"

namespace utils {

class UIRayon : public BasicStUI {
public:
    /// `speed` is in degrees a frame. With `autoStart` the rays start at once, and fade away after a while.
    explicit UIRayon(Ref<Container> dpo, double speed = 1, bool autoStart = true, bool withParticle = true);

    void start();
    void stop();

protected:
    void _buildUI() override;

private:
    void turn();
    void fadeAway();
    void burst(const Ref<ParticleSystem>& firework);
    void endBurst();

    double _speed;
    bool _autoStart;
    bool _burstIsOwed;
    bool _isStarted = false;
    Ref<Sprite> _rays;
    Ref<ParticleSystem> _firework;
};

} // namespace utils
