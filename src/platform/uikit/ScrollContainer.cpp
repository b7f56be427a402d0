/*
 * Scrolls by moving the sprite's pivot and clip rectangle together to the rounded position of two
 * axes. Touch handlers turn a finger's movement into axis positions through a `Drag` record, while
 * the wheel and `onFrame` go through `scrollToPosition`. `startScrolling` hooks `advance` to the
 * loop, which steps both axes, shows the result and unhooks itself once there is no drag and no
 * glide. `jump` and `scrollToPosition` measure the content before they touch an axis, because the
 * limits are not updated when children change.
 */
#include "platform/uikit/ScrollContainer.h"

#include "platform/display/Display.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A finger that strays less than this share of the screen's height is tapping.
constexpr double TAP_TOLERANCE = 1.0 / 80;
/// The share of the screen's height that one notch of the wheel scrolls.
constexpr double WHEEL_STEP = 1.0 / 8;
constexpr double WHEEL_SECONDS = 0.15;
/// How much the latest frame counts in the finger's speed.
constexpr double VELOCITY_WEIGHT = 0.4;

/// Less than a pixel of overflow is rounding, not content.
double overflow(double extent, double room) {
    // An extent of 500.6 in a room of 500 gives 0, so that axis cannot scroll, while 501 gives 1.
    return extent - room >= 1 ? extent - room : 0;
}

} // namespace

ScrollContainer::ScrollContainer(double width, double height) : _viewportSize{width, height} {}

void ScrollContainer::setUp() {
    Sprite::setUp();
    addEventListener(TouchEvent::BEGAN, callback(&ScrollContainer::onTouchBegan));
    addEventListener(TouchEvent::MOVED, callback(&ScrollContainer::onTouchMoved));
    addEventListener(TouchEvent::ENDED, callback(&ScrollContainer::onTouchEnded));
    addEventListener(TouchEvent::WHEEL, callback(&ScrollContainer::onWheel));
    addEventListener(NodeEvent::ENTER_FRAME, callback(&ScrollContainer::onFrame));
    applyPosition();
}

void ScrollContainer::setWidth(double width) {
    _viewportSize.x = width;
    applyPosition();
}

void ScrollContainer::setHeight(double height) {
    _viewportSize.y = height;
    applyPosition();
}

Rect ScrollContainer::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(viewport());
}

Rect ScrollContainer::viewport() const {
    // Only the picture is rounded to whole units. The axes keep their fractions, so slow movements
    // still add up.
    return {std::round(_horizontal.position()), std::round(_vertical.position()), _viewportSize.x, _viewportSize.y};
}

Point ScrollContainer::maxScrollPosition() const {
    // The base class is named on purpose: this class's own `boundsUnder` gives the viewport, which
    // would never overflow itself. Only the right and bottom edges count, so content 900 wide in a
    // viewport of 600 can scroll by 300, and content at negative coordinates adds nothing.
    const Rect content = Container::boundsUnder({});
    return {_scrollsHorizontally ? overflow(content.right(), _viewportSize.x) : 0,
            overflow(content.bottom(), _viewportSize.y)};
}

void ScrollContainer::measure() {
    const Point maximum = maxScrollPosition();
    _horizontal.setMaximum(maximum.x);
    _vertical.setMaximum(maximum.y);
}

void ScrollContainer::applyPosition() {
    const Rect seen = viewport();
    setPivot(seen.x, seen.y);
    setClipRect(seen);
}

void ScrollContainer::setHorizontalScrollPosition(double position) {
    jump(_horizontal, &Point::x, position);
}

void ScrollContainer::setVerticalScrollPosition(double position) {
    jump(_vertical, &Point::y, position);
}

void ScrollContainer::jump(ScrollAxis& axis, double Point::*coordinate, double position) {
    measure();
    axis.jumpTo(position);
    if (_drag) {
        // A finger that is still down goes on from the new position. Both values are set, or
        // `advance` would take the jump for finger speed and throw the content on release.
        _drag->pulled.*coordinate = _drag->pulledLastFrame.*coordinate = axis.position();
    }
    applyPosition();
}

void ScrollContainer::scrollToPosition(double horizontal, double vertical, double seconds) {
    abandonDrag();
    measure();
    _horizontal.glideTo(horizontal, seconds);
    _vertical.glideTo(vertical, seconds);
    applyPosition();
    // Without a glide `applyPosition` has already shown the result, so no frames are needed and no
    // SCROLL_START is sent.
    if (_horizontal.isGliding() || _vertical.isGliding()) {
        startScrolling();
    }
}

void ScrollContainer::setEnabled(bool enabled) {
    _enabled = enabled;
    // `advance` stays hooked if a scroll was under way, so SCROLL_COMPLETE still follows from a
    // later frame.
    if (!enabled) {
        abandonDrag();
        _horizontal.hold();
        _vertical.hold();
    }
}

void ScrollContainer::setElasticEdges(bool elastic) {
    _horizontal.setElastic(elastic);
    _vertical.setElastic(elastic);
}

void ScrollContainer::setThumbSkin(const Ref<Texture>& texture, double topCap, double middle) {
    _thumb = ScrollThumb(texture, topCap, middle);
}

void ScrollContainer::onTouchBegan(const Touch& touch) {
    // A second finger stops the first one's drag and starts none of its own.
    if (_drag && _drag->touchId != touch.id) {
        abandonDrag();
    } else if (_enabled) {
        measure();
        _horizontal.hold();
        _vertical.hold();
        // This needs the `measure` above, since both the thumb's visibility and its bounds depend
        // on the maximum.
        const bool onThumb = showsThumb() && thumbBounds().contains(touch.positionIn(*this));
        // With a viewport 400 high and a maximum of 1200, a thumb 100 high travels 300, so each
        // pixel of the finger scrolls 4. The lower limit of 1 avoids a division by zero when the
        // thumb fills the viewport. Off the thumb the gain is -1, because the position falls as
        // the content follows the finger down or right.
        const double thumbTravel = std::max(1.0, _viewportSize.y - thumbBounds().height);
        const Point gain = onThumb ? Point{0, _vertical.maximum() / thumbTravel} : Point{-1, -1};
        _drag = Drag{.touchId = touch.id,
                     .start = touch.position,
                     .gain = {_horizontal.canScroll() ? gain.x : 0, _vertical.canScroll() ? gain.y : 0},
                     .pulled = scrollPosition(),
                     .pulledLastFrame = scrollPosition()};
    }
}

void ScrollContainer::onTouchMoved(const Touch& touch) {
    if (!_drag || _drag->touchId != touch.id || _drag->isAbandoned) {
        return;
    }
    if (_drag->isPulling) {
        pull(globalToLocal(touch.position) - globalToLocal(touch.previousPosition));
        return;
    }
    // Movement along an axis with no gain is not counted, so a sideways swipe on a vertical list
    // never begins a pull. On a screen 800 high the finger must stray more than 10.
    const Point strayed = touch.position - _drag->start;
    const Point counted{_drag->gain.x != 0 ? strayed.x : 0, _drag->gain.y != 0 ? strayed.y : 0};
    if (counted.length() > Display::size().height * TAP_TOLERANCE) {
        _drag->isPulling = true;
        // The first pull covers the whole way from the start, so the distance spent on the
        // tolerance is not lost.
        pull(globalToLocal(touch.position) - globalToLocal(_drag->start));
        startScrolling();
    }
}

void ScrollContainer::pull(Point movement) {
    _drag->pulled = _drag->pulled + Point{movement.x * _drag->gain.x, movement.y * _drag->gain.y};
    _horizontal.dragTo(_drag->pulled.x);
    _vertical.dragTo(_drag->pulled.y);
    applyPosition();
}

void ScrollContainer::onTouchEnded(const Touch& touch) {
    if (!_drag || _drag->touchId != touch.id) {
        return;
    }
    // The record is taken out before the release, because `advance` cannot complete the scroll
    // while a drag exists.
    const Drag drag = *std::exchange(_drag, std::nullopt);
    if (!drag.isAbandoned) {
        // Only a thumb drag has a positive vertical gain, and it is released without speed, as is
        // a tap.
        const bool isThrown = drag.isPulling && drag.gain.y <= 0;
        _horizontal.release(isThrown ? drag.velocity.x : 0);
        _vertical.release(isThrown ? drag.velocity.y : 0);
    }
}

// The record is marked and not cleared: its touch id is needed to recognise the release, and until
// then its presence holds back the wheel, `onFrame` and SCROLL_COMPLETE.
void ScrollContainer::abandonDrag() {
    if (_drag) {
        _drag->isAbandoned = true;
    }
}

void ScrollContainer::onWheel(const Wheel& wheel) {
    if (_enabled && !_drag) {
        const Point way = wheel.steps * (Display::size().height * WHEEL_STEP);
        // Counting from the destination and not the position lets quick notches add up during a
        // glide.
        scrollToPosition(_horizontal.destination() + way.x, _vertical.destination() - way.y, WHEEL_SECONDS);
    }
}

void ScrollContainer::startScrolling() {
    // While a scroll is under way further calls do nothing, so the hook and SCROLL_START are not
    // doubled.
    if (!std::exchange(_isScrolling, true)) {
        // The loop's frames go on when the container leaves the stage, so the scroll is sure to complete.
        Loop::enterFrame().add(callback(&ScrollContainer::advance));
        dispatchEvent(SCROLL_START);
    }
}

void ScrollContainer::advance(double seconds) {
    _horizontal.advance(seconds);
    _vertical.advance(seconds);
    applyPosition();
    if (_drag && seconds > 0) {
        // The speed is smoothed over frames. From rest, 20 units in 0.02 seconds is a speed of
        // 1000, which makes the velocity 400, then 640 after a second such frame. A finger that
        // pauses lowers it again, so it throws less.
        const Point speed = (_drag->pulled - std::exchange(_drag->pulledLastFrame, _drag->pulled)) * (1 / seconds);
        _drag->velocity = _drag->velocity + (speed - _drag->velocity) * VELOCITY_WEIGHT;
    } else if (!_drag && !_horizontal.isGliding() && !_vertical.isGliding()) {
        // The flag and the hook go before the event, so a listener may start a new scroll from it.
        _isScrolling = false;
        Loop::enterFrame().remove(callback(&ScrollContainer::advance));
        dispatchEvent(SCROLL_COMPLETE);
    }
}

void ScrollContainer::onFrame() {
    // Content that has shrunk must not leave the viewport looking at nothing. At the origin it cannot.
    if (_enabled && !_isScrolling && !_drag && (scrollPosition() != Point{} || _barAlwaysShown)) {
        // Asking for the present position makes `scrollToPosition` measure the content again. With
        // a bar that is always shown this happens at the origin too, since the thumb's size
        // depends on the maximum.
        scrollToPosition(_horizontal.position(), _vertical.position());
    }
}

bool ScrollContainer::showsThumb() const {
    return _thumb.hasSkin() && _vertical.canScroll() && (_barAlwaysShown || _isScrolling);
}

Rect ScrollContainer::thumbBounds() const {
    return _thumb.boundsIn(viewport(), _vertical.position(), _vertical.maximum());
}

void ScrollContainer::render(Painter& painter) {
    Sprite::render(painter);
    if (showsThumb()) {
        _thumb.paint(painter, thumbBounds());
    }
}

Node* ScrollContainer::hitTestContent(Point local) {
    if (!viewport().contains(local)) {
        return nullptr;
    }
    // The thumb hides the children under it from touches. Where no child is hit the container
    // answers itself, so a drag can also begin in a gap.
    Node* child = showsThumb() && thumbBounds().contains(local) ? nullptr : Sprite::hitTestContent(local);
    return child ? child : this;
}

} // namespace platform
