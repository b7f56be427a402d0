// One playing of a sound. It goes on to its end whether or not anybody keeps it.
#pragma once

#include "platform/events/Callback.h"

namespace platform {

class Timer;
class Voice;
struct Samples;

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// Its end is timed on the loop's clock rather than by the device, so it comes at the same moment with a device,
/// without one, and in simulated time.
class Playback : public Object {
public:
    Playback(double startMs, int repeats, SoundTransform transform);

    const SoundTransform& transform() const { return _transform; }
    /// Heard at once. Values out of range are clamped.
    void setTransform(SoundTransform transform);

    /// Runs when the last repeat has ended, but not after `stop`.
    void setOnComplete(Callback<> onComplete) { _onComplete = std::move(onComplete); }

    void stop() { destroy(); }
    bool playing() const { return !destroyed(); }

protected:
    void tearDown() override;

private:
    friend class Sound;
    void begin(const std::shared_ptr<const Samples>& samples, double soundSeconds);
    void finish();

    double _startSeconds;
    int _repeats;
    SoundTransform _transform;
    Callback<> _onComplete;
    Ref<Timer> _end;
    Weak<Voice> _voice;
};

} // namespace platform
