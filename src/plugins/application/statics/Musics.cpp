/*
 * Switches between two looping sounds by asking AudioEngine what is playing, so it holds no state
 * of its own.
 */
#include "plugins/application/statics/Musics.h"

#include "fw/tools/audio/AudioEngine.h"

#include <string_view>

namespace game {

void Musics::play(const char* music) {
    // Compared as text, so an equal name at another address also matches.
    stop(std::string_view(music) == MENU ? DUEL : MENU);
    if (!AudioEngine::isSoundPlaying(music))
        AudioEngine::playSound(music, true);
}

void Musics::stop(const char* music) {
    if (AudioEngine::isSoundPlaying(music))
        AudioEngine::stopSound(music);
}

bool Musics::anyPlaying() {
    return AudioEngine::isSoundPlaying(MENU) || AudioEngine::isSoundPlaying(DUEL);
}

} // namespace game
