#pragma once

#include "platform/events/Object.h"

namespace platform {

/// Something that a `Clock` moves on every frame: a clip, a particle system, a tween. It is an `Object` as well.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

/// An animation with an end, which its clock keeps alive until then. `destroy()` cancels it.
class Timed : public Object, public Animatable {
public:
    /// The object that `Clock::removeTweens` knows it by, if any.
    virtual const Object* target() const { return nullptr; }
    /// Jumps to the end, with the calls that this entails.
    virtual void complete() = 0;
    /// False when it takes no time at all.
    virtual bool takesTime() const = 0;

    /// How much of the current frame was left when it last reached its end. What its callback starts on the same
    /// clock is given that time, so that chains keep their timing.
    double leftOver() const { return _leftOver; }

protected:
    /// Sums of frame times fall a hair short of the round numbers they stand for.
    static constexpr double EPSILON = 1e-9;

    double _leftOver = 0;
};

} // namespace platform
