#pragma once

#include "platform/time/DelayedCall.h"
#include "platform/time/Tween.h"

#include <optional>
#include <vector>

namespace platform {

/// Advances tweens, delayed calls and other animations in the order they were added. Anything may be added, removed
/// or purged during a pass. A clock can itself be put on a clock.
class Clock : public Object, public Animatable {
public:
    Clock();
    ~Clock() override;

    Tween& tween(AnyObject target, double seconds);
    /// A delay of 0 runs on the next frame.
    Ref<DelayedCall> delayCall(Callback<> call, double seconds);
    /// `count` calls, one every `interval`; 0 repeats without end.
    Ref<DelayedCall> repeatCall(Callback<> call, double interval, int count = 0);

    /// `animation` is an `Animatable`. A `Timed` one is kept alive; any other leaves when it is destroyed or freed.
    void add(AnyObject animation);
    /// Takes an animation off the clock. A tween or delayed call is cancelled for good.
    void remove(AnyObject animation);
    bool contains(AnyObject animation) const;

    void removeTweens(AnyObject target);
    bool containsTweens(AnyObject target) const;

    /// Removes everything, calling nothing.
    void purge();
    std::size_t size() const;

    /// Holds back what is on the clock now; what is added later runs.
    void pauseAll();
    void resumeAll();
    /// Brings every tween and delayed call to its end at once.
    void completeAll();

    void advanceTime(double seconds) override;

protected:
    void tearDown() override { purge(); }

private:
    struct Entry {
        Weak<Object> watch;
        Object* object;
        Animatable* animation;
        Ref<Timed> timed;
        /// For one added during a pass, the time it gets in that pass.
        std::optional<double> firstStep;
        bool paused = false;

        bool live() const { return object && !watch.expired() && !object->destroyed(); }
    };

    void drop(std::size_t index);
    void advanceEntry(std::size_t index, double seconds);

    std::vector<Entry> _entries;
    const Timed* _running = nullptr;
    bool _inPass = false;
};

} // namespace platform
