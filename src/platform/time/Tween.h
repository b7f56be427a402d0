#pragma once

#include "platform/events/Callback.h"
#include "platform/time/Animatable.h"
#include "platform/time/Ease.h"

#include <vector>

namespace platform {

/// A number of an object that a tween can move. The display's are in `prop`; a class declares its own with
/// `static constexpr TweenProperty LEVEL = tweenProperty<&Vial::level, &Vial::setLevel>();`
struct TweenProperty {
    double (*get)(Object&);
    void (*set)(Object&, double);
};

template <auto getter, auto setter>
constexpr TweenProperty tweenProperty() {
    using Reader = typename detail::OwnerOf<decltype(getter)>::Type;
    using Writer = typename detail::OwnerOf<decltype(setter)>::Type;
    return {[](Object& object) -> double { return (dynamic_cast<Reader&>(object).*getter)(); },
            [](Object& object, double value) { (dynamic_cast<Writer&>(object).*setter)(value); }};
}

/// Moves numbers of one object over time:
///
///     tween(card, 0.3).to(prop::x, 120).to(prop::alpha, 0).ease(Ease::Out).onComplete(callback(&Hand::onDealt));
///
/// It reads its start values after its delay and lands exactly on its end values. It is dropped, without any call,
/// when its target is destroyed or freed. `refOf(&tween)` keeps a handle, and `destroy()` cancels it.
class Tween : public Timed {
public:
    Tween(AnyObject target, double duration);

    Tween& to(const TweenProperty& property, double value);
    Tween& ease(Ease curve);
    Tween& delay(double seconds);
    /// The number of runs in all; 0 repeats without end. With `reverse`, every second run goes backwards.
    Tween& repeat(int count, bool reverse = false);
    Tween& repeatDelay(double seconds);

    Tween& onStart(Callback<> call);
    Tween& onUpdate(Callback<> call);
    Tween& onRepeat(Callback<> call);
    Tween& onComplete(Callback<> call);

    void advanceTime(double seconds) override;
    const Object* target() const override;
    void complete() override;
    bool takesTime() const override { return _duration + _wait > EPSILON; }

protected:
    void tearDown() override;

private:
    struct Track {
        TweenProperty property;
        double start;
        double end;
    };

    void start(Object& target);
    void apply(Object& target, double ratio);
    void endRun();

    Weak<Object> _target;
    std::vector<Track> _tracks;
    Ease _ease = Ease::Linear;
    double _duration;
    double _wait = 0;
    double _repeatDelay = 0;
    double _elapsed = 0;
    int _runsLeft = 1;
    bool _reverse = false;
    bool _backwards = false;
    bool _started = false;
    Callback<> _onStart;
    Callback<> _onUpdate;
    Callback<> _onRepeat;
    Callback<> _onComplete;
};

} // namespace platform
