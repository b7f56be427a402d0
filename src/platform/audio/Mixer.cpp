/*
 * Owns the SDL audio device and a fixed set of channels, with one voice slot for each. `open` must
 * succeed before `decode` or `play` yields anything; until then both return empty results. The
 * slots hold the owning references to the voices, and callers get weak ones.
 */
#include "platform/audio/Mixer.h"

#include "platform/NeverDestroyed.h"
#include "platform/ProcessState.h"
#include "platform/audio/Voice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>

namespace platform {
namespace {

constexpr int VOICES = 32;
constexpr int BUFFER_FRAMES = 1024;

/// The device and what it plays, for the whole run.
struct Output {
    bool open = false;
    std::array<Ref<Voice>, VOICES> voices;
};

/// What the game sets and listens to.
struct Settings {
    SoundTransform transform;
    Signal<std::string, double> played;
};

// Unlike the settings below, this is not part of the process state: a restore leaves the device
// open and the slots filled.
Output& state() {
    static NeverDestroyed<Output> instance;
    return *instance;
}

Settings& settings() {
    static ProcessWide<Settings> instance;
    return *instance;
}

} // namespace

bool Mixer::open() {
    if (state().open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    state().open = Mix_OpenAudioDevice(Samples::RATE, AUDIO_S16SYS, Samples::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0;
    if (state().open) {
        Mix_AllocateChannels(VOICES);
    } else {
        // Gives the subsystem back, so that a failed open holds nothing and can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return state().open;
}

void Mixer::close() {
    // Clearing the flag while testing it makes a second `close` do nothing.
    if (!std::exchange(state().open, false))
        return;
    // The voices are let go while the device and its channels still exist.
    state().voices = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SoundTransform& Mixer::transform() {
    return settings().transform;
}

void Mixer::setTransform(SoundTransform transform) {
    settings().transform = transform;
    for (const Ref<Voice>& voice : state().voices) {
        if (voice)
            voice->refresh();
    }
}

Signal<std::string, double>& Mixer::played() {
    return settings().played;
}

std::shared_ptr<const Samples> Mixer::decode(ByteView mp3) {
    if (!state().open)
        return nullptr;
    // `SDL_TRUE` makes the loader free the stream, even when it fails. The chunk is converted to
    // the opened device's format, and `Mix_FreeChunk` goes with it to release it.
    Mix_Chunk* const chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_TRUE);
    return chunk ? std::make_shared<Samples>(Samples{{chunk, Mix_FreeChunk}}) : nullptr;
}

Weak<Voice> Mixer::play(const std::shared_ptr<const Samples>& samples, double startSeconds, int repeats,
                        SoundTransform transform) {
    // The group -1 stands for all channels; the call returns -1 when every one is busy.
    const int channel = samples && state().open ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return {};
    Ref<Voice>& voice = state().voices[static_cast<std::size_t>(channel)];
    // The slot may still hold a voice that has finished. Assigning alone would destroy it only
    // after the new voice was constructed on the same channel.
    voice.reset();
    voice = std::make_shared<Voice>(channel, samples, startSeconds, repeats, transform);
    return voice;
}

} // namespace platform
