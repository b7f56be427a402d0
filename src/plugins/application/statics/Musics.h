// The game's two music loops: the menus' and the duel's. One plays at a time.
#pragma once

#include "plugins/application/Prelude.h"

namespace game {

struct Musics {
    static constexpr const char* MENU = "musicMenu";
    static constexpr const char* DUEL = "musicGame";

    /// Stops the other loop, and starts this one unless it is playing already.
    static void play(const char* music);
    static void stop(const char* music);
    /// Whether either loop is playing.
    static bool anyPlaying();
};

} // namespace game
