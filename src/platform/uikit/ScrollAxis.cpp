#include "platform/uikit/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// How much of the finger's way past an edge the content follows.
constexpr double ELASTICITY = 0.33;
constexpr double SPRING_SECONDS = 0.3;
constexpr double THROW_SECONDS = 0.8;
constexpr double SLOWEST_THROW = 80;
/// A glide covers the way left as a power of the time left, so it starts at this many times its mean speed.
constexpr double EASING_POWER = 3;

} // namespace

double ScrollAxis::clamped(double position) const {
    return position > 0 ? std::min(position, _maximum) : 0;
}

void ScrollAxis::setMaximum(double maximum) {
    _maximum = std::max(0.0, maximum);
    if (_glide) {
        _glide->to = clamped(_glide->to);
    }
}

void ScrollAxis::jumpTo(double position) {
    _glide.reset();
    _position = clamped(position);
}

void ScrollAxis::glideTo(double position, double seconds) {
    if (seconds > 0 && clamped(position) != _position) {
        _glide = Glide{_position, clamped(position), seconds};
    } else {
        jumpTo(position);
    }
}

void ScrollAxis::dragTo(double position) {
    _glide.reset();
    _position = clamped(position) + (_elastic ? (position - clamped(position)) * ELASTICITY : 0);
}

void ScrollAxis::release(double velocity) {
    if (_position != clamped(_position) || std::abs(velocity) < SLOWEST_THROW) {
        glideTo(_position, SPRING_SECONDS);
        return;
    }
    // A throw that an edge cuts short takes less time, so that it still starts at the finger's speed.
    const double end = clamped(_position + velocity * THROW_SECONDS / EASING_POWER);
    glideTo(end, (end - _position) * EASING_POWER / velocity);
}

void ScrollAxis::advance(double seconds) {
    if (!_glide) {
        return;
    }
    _glide->elapsed += seconds;
    if (_glide->elapsed >= _glide->duration) {
        jumpTo(_glide->to);
        return;
    }
    const double wayLeft = std::pow(1 - _glide->elapsed / _glide->duration, EASING_POWER);
    _position = _glide->to + (_glide->from - _glide->to) * wayLeft;
}

} // namespace platform
