/*
 * Plays the change of a boss point as a chain of timed tweens. `change` slips sparks and a ray
 * under the point and shrinks it; at scale 0 the picture is swapped, the sparks start and the
 * point grows back. Sparks and ray are each destroyed by the end of their own fade.
 */
#include "plugins/application/views/screen/ui/map/UIPoint.h"

#include "platform/display/ParticleSystem.h"
#include "utils/Toolkit.h"
#include "utils/effects/ParticleManager.h"

namespace game {
namespace {

constexpr double RAY_DELAY = 0.8;
constexpr double RAY_SECONDS = 3;
constexpr double RAY_SCALE = 3;
constexpr double RAY_TURNS_DEGREES = 720;
constexpr double RAY_OUT_DELAY = 2.8;
constexpr double SHRINK_DELAY = 0.5;
constexpr double SHRINK_SECONDS = 0.8;
constexpr double GROW_SECONDS = 0.8;
constexpr double SPARKS_EMIT_SECONDS = 0.2;
constexpr double SPARKS_SHOWN_AFTER = 0.16;
constexpr double SPARKS_SLOW_AFTER = 0.66;
constexpr double SPARKS_SLOW_SPEED = 40;
constexpr double SPARKS_FADE_AFTER = 0.8;
constexpr double FADE_SECONDS = 0.5;

} // namespace

UIPoint::UIPoint(Ref<Texture> texture) : Image(std::move(texture)) {
    // One loader serves every point of every visit.
    ParticleManager& particles = ParticleManager::getInstance();
    if (!particles.particleExist(StaticParticle::KEY))
        particles.loadParticle(StaticParticle::KEY);
}

// Without a parent nothing happens, and the picture stays as it was. Otherwise the order counts:
// the sparks go in at the point's old depth, the point is added again to come to the front, and
// the ray then takes the place just beneath it.
void UIPoint::change(const std::string& textureName, double anchorY) {
    Container* parentNode = parent();
    if (!parentNode)
        return;
    addSparksUnder(*parentNode);
    parentNode->addChild(refOf(this));
    addRayUnder(*parentNode);
    tween(this, SHRINK_SECONDS)
        .delay(SHRINK_DELAY)
        .to(prop::scale, 0)
        .ease(Ease::InBack)
        .onComplete(callback(&UIPoint::swapPicture, textureName, anchorY));
}

/// Hidden until the new picture has grown.
void UIPoint::addSparksUnder(Container& parentNode) {
    // The change goes on without sparks when the manager has none to give.
    _sparks = ParticleManager::getInstance().getParticle(StaticParticle::KEY);
    if (!_sparks)
        return;
    parentNode.addChildAt(_sparks, parentNode.childIndex(*this));
    _sparks->setPosition(x(), y());
    _sparks->setVisible(false);
    displayClock().add(_sparks);
}

/// The ray turns and grows behind the point, then fades.
void UIPoint::addRayUnder(Container& parentNode) {
    _ray = makeImage("mapRayon");
    _ray->alignPivot();
    _ray->setPosition(x(), y());
    _ray->setScale(0);
    _ray->setAlpha(0);
    parentNode.addChildAt(_ray, parentNode.childIndex(*this));
    tween(_ray, RAY_SECONDS)
        .delay(RAY_DELAY)
        .to(prop::rotation, radians(RAY_TURNS_DEGREES))
        .to(prop::scale, RAY_SCALE)
        .to(prop::alpha, 1)
        .ease(Ease::Out);
    // Counted from `change`, the ray appears at 0.8 s, starts to fade at 3.6 s and is gone at 4.1
    // s.
    tween(_ray, FADE_SECONDS)
        .delay(RAY_OUT_DELAY + RAY_DELAY)
        .to(prop::scale, 0)
        .to(prop::alpha, 0)
        .onComplete(callback(&UIPoint::removeRay));
}

// Runs at scale 0, so the swap is not seen. The pivot comes after the new picture because it
// depends on its size: a height of 80 with an anchor of 0.75 puts it at 60.
void UIPoint::swapPicture(const std::string& textureName, double anchorY) {
    changeImage(*this, textureName);
    alignPivot(0.5, anchorY);
    startSparks();
    tween(this, GROW_SECONDS).to(prop::scale, 1).ease(Ease::OutBack);
}

// Times here count from the swap, 1.3 s after `change`: sparks show at 0.16 s, slow at 0.66 s and
// fade from 0.8 s, as the point reaches full size.
void UIPoint::startSparks() {
    if (!_sparks)
        return;
    _sparks->start(SPARKS_EMIT_SECONDS);
    gpuDelayCall(callbackOn(_sparks, &Node::setVisible, true), SPARKS_SHOWN_AFTER);
    gpuDelayCall(callbackOn(_sparks, &ParticleSystem::setSpeed, SPARKS_SLOW_SPEED), SPARKS_SLOW_AFTER);
    tween(_sparks, FADE_SECONDS).delay(SPARKS_FADE_AFTER).to(prop::alpha, 0).onComplete(callback(&UIPoint::endSparks));
}

void UIPoint::endSparks() {
    destroyAndReset(_sparks);
}

void UIPoint::removeRay() {
    destroyAndReset(_ray);
}

} // namespace game
