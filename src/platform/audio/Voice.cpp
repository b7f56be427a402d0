/*
 * Plays a slice of decoded samples on one SDL_mixer channel. The constructor cuts the slice at the
 * start offset, sets volume and panning, and only then starts the channel.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int FULL_SIDE = 255;

int scaled(double ratio, int full) {
    return static_cast<int>(std::lround(std::clamp(ratio, 0.0, 1.0) * full));
}

Mix_Chunk* sliceFrom(const Mix_Chunk& whole, double startSeconds) {
    // Rounds down to a whole frame, or the two sides would be swapped or torn: 0.5 s is 22050
    // frames, 88200 bytes. An offset past the end gives an empty slice.
    const double wanted = std::floor(startSeconds * Samples::RATE) * Samples::BYTES_PER_FRAME;
    const auto skipped = static_cast<Uint32>(std::min<double>(wanted, whole.alen));
    return Mix_QuickLoad_RAW(whole.abuf + skipped, whole.alen - skipped);
}

} // namespace

Voice::Voice(int channel, std::shared_ptr<const Samples> samples, double startSeconds, int repeats,
             SoundTransform transform)
    : _channel(channel), _samples(std::move(samples)),
      _slice(sliceFrom(*_samples->chunk, startSeconds), Mix_FreeChunk) {
    apply(transform);
    // SDL_mixer counts the extra rounds: 1 play passes 0, while -1 would loop for ever.
    Mix_PlayChannel(_channel, _slice.get(), repeats - 1);
}

void Voice::apply(SoundTransform transform) {
    _transform = transform;
    const SoundTransform& master = Mixer::transform();
    const double pan = transform.pan + master.pan;
    Mix_Volume(_channel, scaled(std::max(transform.volume, 0.0) * master.volume, MIX_MAX_VOLUME));
    Mix_SetPanning(_channel, static_cast<Uint8>(scaled(1 - pan, FULL_SIDE)),
                   static_cast<Uint8>(scaled(1 + pan, FULL_SIDE)));
}

void Voice::halt() const {
    Mix_HaltChannel(_channel);
}

} // namespace platform
