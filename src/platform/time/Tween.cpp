/*
 * Moves each tracked number from its start to its end value by eased progress. `advanceTime` adds
 * up time, spends it on the wait and then on the run, and carries what is left into the next run,
 * so one long step may finish several. A callback or setter may cancel the tween on the way, which
 * empties the tracks.
 */
#include "platform/time/Tween.h"

#include <algorithm>

namespace platform {

Tween::Tween(AnyObject target, double duration) : _duration(duration > 0 ? duration : 0) {
    if (target.pointer)
        _target = target.pointer->weak_from_this();
}

Tween& Tween::to(const TweenProperty& property, double value) {
    _tracks.push_back({property, value, value});
    return *this;
}

Tween& Tween::ease(Ease curve) {
    _ease = curve;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _wait = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::repeat(int count, bool reverse) {
    _runsLeft = count;
    _reverse = reverse;
    return *this;
}

Tween& Tween::repeatDelay(double seconds) {
    _repeatDelay = seconds;
    return *this;
}

Tween& Tween::onStart(Callback<> call) {
    _onStart = std::move(call);
    return *this;
}

Tween& Tween::onUpdate(Callback<> call) {
    _onUpdate = std::move(call);
    return *this;
}

Tween& Tween::onRepeat(Callback<> call) {
    _onRepeat = std::move(call);
    return *this;
}

Tween& Tween::onComplete(Callback<> call) {
    _onComplete = std::move(call);
    return *this;
}

void Tween::advanceTime(double seconds) {
    const Ref<Object> target = _target.lock();
    if (!target || target->destroyed())
        return destroy();
    _elapsed += seconds;
    // When repeating with a duration of 0.3 and a repeat delay of 0.1, a first step of 0.5 ends
    // one run, waits 0.1 and leaves the next run a third done.
    while (!destroyed() && _elapsed >= _wait - EPSILON) {
        _elapsed -= std::exchange(_wait, 0);
        start(*target);
        if (_elapsed < _duration - EPSILON)
            return apply(*target, _elapsed / _duration);
        _elapsed -= _duration;
        apply(*target, 1);
        endRun();
        // Without this, an endless repeat with no length and no wait would never return.
        if (_duration <= EPSILON)
            return;
    }
}

const Object* Tween::target() const {
    return _target.lock().get();
}

void Tween::complete() {
    _runsLeft = 1;
    _wait = 0;
    // Lets `advanceTime` end the last run, so the start, the setters and the callbacks happen as
    // usual.
    _elapsed = _duration;
    advanceTime(0);
}

void Tween::tearDown() {
    _tracks.clear();
    _onStart = _onUpdate = _onRepeat = _onComplete = nullptr;
}

void Tween::start(Object& target) {
    if (std::exchange(_started, true))
        return;
    // Called before the values are read, so what it sets is where the tween begins. Later runs
    // reuse those values.
    _onStart();
    for (Track& track : _tracks)
        track.start = track.property.get(target);
}

void Tween::apply(Object& target, double ratio) {
    const double progress = applyEase(_ease, _backwards ? 1 - ratio : ratio);
    // By index: a setter may cancel this tween.
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const Track track = _tracks[i];
        // Adding the difference could miss the end value by a rounding error, so that value is set
        // directly.
        track.property.set(target, progress == 1 ? track.end : track.start + (track.end - track.start) * progress);
    }
    _onUpdate();
}

void Tween::endRun() {
    if (_runsLeft > 0 && --_runsLeft == 0) {
        const Callback<> onComplete = _onComplete;
        // Stored before the callback runs, as `Clock::add` reads it for what the callback starts.
        _leftOver = std::max(_elapsed, 0.0);
        destroy();
        onComplete();
        return;
    }
    _backwards = _reverse && !_backwards;
    _wait = _repeatDelay;
    _onRepeat();
}

} // namespace platform
