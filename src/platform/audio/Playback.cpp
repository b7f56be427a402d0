#include "platform/audio/Playback.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Whole milliseconds only: a loop that skipped its first few samples would click at its seam.
Playback::Playback(double startMs, int repeats, SoundTransform transform)
    : _startSeconds(startMs > 0 ? std::floor(startMs) / 1000 : 0), _repeats(std::max(repeats, 1)),
      _transform(transform) {}

void Playback::setTransform(SoundTransform transform) {
    _transform = transform;
    if (const auto voice = _voice.lock())
        voice->apply(transform);
}

void Playback::begin(const std::shared_ptr<const Samples>& samples, double soundSeconds) {
    if (destroyed())
        return;
    _voice = Mixer::play(samples, _startSeconds, _repeats, _transform);
    _end =
        Timer::after(std::max(soundSeconds - _startSeconds, 0.0) * _repeats, [self = refOf(this)] { self->finish(); });
}

void Playback::finish() {
    // The device lags a little behind the clock; it plays the tail out by itself.
    _voice.reset();
    const Callback<> onComplete = _onComplete;
    destroy();
    onComplete();
}

void Playback::tearDown() {
    if (const auto voice = std::exchange(_voice, {}).lock())
        voice->halt();
    destroyAndReset(_end);
    _onComplete = nullptr;
    Object::tearDown();
}

} // namespace platform
