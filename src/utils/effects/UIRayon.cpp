/*
 * Builds a wheel of rays that fades in, turns by a fixed step on each frame and, with auto start,
 * fades out and stops by itself. start() and stop() share the _isStarted flag, so that repeating
 * either does nothing. The firework runs beside the rays: the first start asks for it, burst()
 * sets it off when it arrives, and it is destroyed after a fade of its own.
 */
#include "utils/effects/UIRayon.h"

#include "utils/Toolkit.h"
#include "utils/effects/ParticleManager.h"

namespace utils {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double SHINE_SECONDS = 2.5;

constexpr double BURST_SPEED = 100;
constexpr double BURST_HEAD_START = 1;
constexpr double BURST_SECONDS = 0.7;
constexpr double BURST_FADE_SECONDS = 0.25;
/// Particle effects are written in HD pixels, each of which is two on the design canvas.
constexpr double PARTICLE_UNIT = 2;

Ref<QuadBatch> fourRays() {
    const Ref<Image> ray = makeImage("rayonCard");
    ray->setSmoothing(Smoothing::Trilinear);
    // The pivot is on a corner, so that the four quarter turns set the same picture around one
    // point.
    ray->alignPivot(1, 1);
    const auto batch = make<QuadBatch>();
    for (const double degrees : {270, 180, 90, 0}) {
        ray->setRotation(radians(degrees));
        batch->add(ray);
    }
    return batch;
}

} // namespace

UIRayon::UIRayon(Ref<Container> dpo, double speed, bool autoStart, bool withParticle)
    : BasicStUI(std::move(dpo)), _speed(speed), _autoStart(autoStart), _burstIsOwed(withParticle) {}

void UIRayon::start() {
    if (destroyed() || std::exchange(_isStarted, true))
        return;
    // Claimed once: a start after a stop turns the rays again without another firework.
    if (std::exchange(_burstIsOwed, false))
        ParticleManager::getInstance().getOrLoadParticle(StaticParticle::FIREWORK, callback(&UIRayon::burst));
    _rays->addEventListener(NodeEvent::ENTER_FRAME, callback(&UIRayon::turn));
    tween(ui, FADE_SECONDS).to(prop::alpha, 1);
}

void UIRayon::stop() {
    if (std::exchange(_isStarted, false))
        _rays->removeEventListenersOf(*this);
}

void UIRayon::_buildUI() {
    ui->setAlpha(0);
    ui->setTouchable(false);
    _rays = addSprite(uiContainer());
    _rays->addChild(fourRays());
    if (!_autoStart)
        return;
    // Needs _rays, so it comes after the sprite is made. With 2.5 seconds of shine and a fade of
    // 0.5, stop() follows about 3 seconds later.
    start();
    gpuDelayCall(callback(&UIRayon::fadeAway), SHINE_SECONDS);
}

void UIRayon::turn() {
    // The step is per frame, not per second: at a speed of 1, a full turn takes 360 frames.
    _rays->setRotation(_rays->rotation() + radians(_speed));
}

void UIRayon::fadeAway() {
    tween(ui, FADE_SECONDS).to(prop::alpha, 0).onComplete(callback(&UIRayon::stop));
}

// Runs inside start() when the folder is already loaded, else later.
void UIRayon::burst(const Ref<ParticleSystem>& firework) {
    _firework = uiContainer()->addChild(firework);
    _firework->setScale(ScaleFactor::resize(PARTICLE_UNIT));
    displayClock().add(_firework);
    _firework->setSpeed(BURST_SPEED);
    _firework->start();
    _firework->advanceTime(BURST_HEAD_START);
    // The firework is gone 0.7 + 0.25 = 0.95 seconds after this.
    tween(_firework, BURST_FADE_SECONDS)
        .delay(BURST_SECONDS)
        .to(prop::alpha, 0)
        .onComplete(callback(&UIRayon::endBurst));
}

void UIRayon::endBurst() {
    destroyAndReset(_firework);
}

} // namespace utils
