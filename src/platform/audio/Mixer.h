// The sound device. Until it is opened, and on a machine without one, sounds play and end as usual but unheard.
#pragma once

#include "platform/audio/Playback.h"
#include "platform/data/Bytes.h"
#include "platform/events/Signal.h"

namespace platform {

class Mixer {
public:
    /// Called before any sound is loaded. False when there is no device.
    static bool open();
    static void close();

    /// Applies to every playback, present and future.
    static const SoundTransform& transform();
    static void setTransform(SoundTransform transform);

    /// The URL and the volume of each sound as it is played, for scripts and tests to hear.
    static Signal<std::string, double>& played();

private:
    friend class Sound;
    friend class Playback;

    /// Null without a device.
    static std::shared_ptr<const Samples> decode(ByteView mp3);
    /// The voice expires when its channel goes to another sound. Empty when no channel is free.
    static Weak<Voice> play(const std::shared_ptr<const Samples>& samples, double startSeconds, int repeats,
                            SoundTransform transform);
};

} // namespace platform
