/*
 * Pulses a node's scale by chaining tweens: each finished leg starts the next the other way, until
 * teardown or until the weakly held node is gone.
 */
#include "plugins/application/views/screen/ui/tutorial/UIFtuEffect.h"

#include "platform/display/Node.h"
#include "platform/time/Clocks.h"

namespace game {

UIFtuEffect::UIFtuEffect(const Ref<Node>& target, double scaleEnd, double delay)
    : _target(target), _baseScale(target->scaleX()), _scaleEnd(scaleEnd), _delay(delay) {}

void UIFtuEffect::setUp() {
    Object::setUp();
    leg();
}

void UIFtuEffect::leg() {
    const Ref<Node> target = _target.lock();
    if (!target)
        return;
    // With a base of 0.5 and the default 1.02, legs go 0.5 to 0.51, then back.
    const double grown = _scaleEnd * _baseScale;
    tween(target, _delay)
        .to(prop::scaleX, target->scaleX() == _baseScale ? grown : _baseScale)
        .to(prop::scaleY, target->scaleY() == _baseScale ? grown : _baseScale)
        .onComplete(callback(&UIFtuEffect::leg));
}

void UIFtuEffect::tearDown() {
    if (const Ref<Node> target = _target.lock()) {
        // Removed first, since a running tween would overwrite the restored scale.
        displayClock().removeTweens(target);
        target->setScale(_baseScale);
    }
    Object::tearDown();
}

} // namespace game
