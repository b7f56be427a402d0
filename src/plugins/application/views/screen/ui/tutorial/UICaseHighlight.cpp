/*
 * Fades a square, created fully transparent, in and out by chaining tweens: each one's completion
 * starts the next in the opposite direction. Stopping breaks the chain and hides the square but
 * keeps it, so it can start again.
 */
#include "plugins/application/views/screen/ui/tutorial/UICaseHighlight.h"

#include "utils/Toolkit.h"

namespace game {
namespace {

Ref<Node> makeSquare(AnyContainer container, int width, int height, Color color) {
    const auto square = addQuad(container, {0, 0, static_cast<double>(width), static_cast<double>(height)}, color, 0);
    square->setTouchable(false);
    return square;
}

} // namespace

UICaseHighlight::UICaseHighlight(AnyContainer container, int width, int height, Color color, double alphaMax,
                                 double delay)
    : UIBasicGpu(makeSquare(container, width, height, color)), _alpha(alphaMax), _delay(delay) {}

void UICaseHighlight::start() {
    if (content())
        nextLeg();
}

void UICaseHighlight::nextLeg() {
    if (!content())
        return;
    // The delay is the length of one fade, not a wait. With the defaults, alpha goes 0 to 0.5 in
    // half a second, then back.
    tween(content(), _delay)
        .to(prop::alpha, alpha() == _alpha ? 0 : _alpha)
        .onComplete(callback(&UICaseHighlight::nextLeg));
}

void UICaseHighlight::stop() {
    if (!content())
        return;
    // The tween must go before alpha is reset, or it would keep changing alpha and start another
    // leg.
    displayClock().removeTweens(content());
    setAlpha(0);
}

} // namespace game
