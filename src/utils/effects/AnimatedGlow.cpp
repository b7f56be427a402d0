/*
 * Collects rounded rectangles, renders them into one blurred image and fades that image in and out
 * on a repeating call. Shapes are added first, then `start` turns them into the picture and begins
 * the blinking.
 */
#include "utils/effects/AnimatedGlow.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "platform/display/Image.h"
#include "platform/time/Clocks.h"
#include "utils/ui/Compose.h"

#include <cmath>

namespace utils {
namespace {

constexpr Color GLOW_COLOR = 0x45DE4B;
constexpr double GLOW_ALPHA = 0.8;
constexpr int BLUR_QUALITY = 2;
constexpr double BLINK_SECONDS = 0.4;

} // namespace

AnimatedGlow::AnimatedGlow(Ref<Container> glowOwner, double blurValue) : owner(std::move(glowOwner)), _blur(blurValue) {
    owner->setTouchable(false);
}

void AnimatedGlow::add(AnyNode dpo, Point margin, Point padding, double round) {
    const Node* const node = dpo.pointer;
    if (!node)
        return fw::log("error nothing to glow around");
    // The node's own x and y are used unconverted, so it should share the coordinates of the
    // glow's owner. A node at 50, 60 with a margin of -5, -5 gives a corner at 45, 55.
    container.roundRect(
        {node->x() + margin.x, node->y() + margin.y, node->width() + padding.x, node->height() + padding.y}, round,
        Fill::solid(GLOW_COLOR, GLOW_ALPHA));
}

void AnimatedGlow::start() {
    dispose();
    _glow = owner->addChild(renderGlow());
    _isLit = true;
    // The shapes are already in the picture; clearing them lets the next round begin empty.
    container.clear();
    resume();
}

void AnimatedGlow::resume() {
    _status = Status::Running;
    // A repeat that is still alive is kept, so resuming twice does not double the blinking.
    if (!_blinking || _blinking->destroyed())
        _blinking = displayClock().repeatCall(callback(&AnimatedGlow::blink), BLINK_SECONDS);
}

void AnimatedGlow::dispose() {
    destroyAndReset(_blinking);
    destroyAndReset(_glow);
}

void AnimatedGlow::tearDown() {
    dispose();
    Object::tearDown();
}

Ref<Image> AnimatedGlow::renderGlow() const {
    // The blur spreads past the shapes: 10 at quality 2 adds 20 on each side.
    const Rect area = container.bounds().inflated(_blur * BLUR_QUALITY);
    const Point corner{std::floor(area.x), std::floor(area.y)};
    Bitmap bitmap(static_cast<int>(area.width) + 1, static_cast<int>(area.height) + 1);
    container.drawInto(bitmap, Matrix::translation(-corner.x, -corner.y));
    if (_blur > 0)
        bitmap.blur(_blur, _blur, BLUR_QUALITY);
    const auto glow = Image::fromBitmap(std::move(bitmap));
    // Undoes the translation used for drawing, so the glow lies over its shapes again.
    glow->setPosition(corner);
    return glow;
}

void AnimatedGlow::blink() {
    _isLit = !_isLit;
    tween(_glow, BLINK_SECONDS).to(prop::alpha, _isLit ? 1 : 0);
    // `stop` only sets the status; the repeat ends here, once the last fade has begun.
    if (_status == Status::Stopped)
        destroyAndReset(_blinking);
}

} // namespace utils
