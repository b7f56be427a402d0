// What one of the device's channels is playing.
#pragma once

#include "platform/audio/Playback.h"

struct Mix_Chunk;

namespace platform {

/// Decoded sound in the device's format.
struct Samples {
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr int BYTES_PER_FRAME = CHANNELS * 2;

    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
};

class Voice {
public:
    /// Starts playing on a free channel.
    Voice(int channel, std::shared_ptr<const Samples> samples, double startSeconds, int repeats,
          SoundTransform transform);

    void apply(SoundTransform transform);
    /// After a change of the mixer's own transform.
    void refresh() { apply(_transform); }
    void halt() const;

private:
    int _channel;
    std::shared_ptr<const Samples> _samples;
    /// The samples from the start offset on; the library cannot seek in a chunk.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> _slice;
    SoundTransform _transform;
};

} // namespace platform
