// After a boss is beaten, a weekly notification taunts the player back to the next one, from ten days on.
#pragma once

#include "plugins/application/Prelude.h"

#include <cstdint>

namespace game {

class BossReminder {
public:
    /// The reminder planned after the previous boss is forgotten, and the next boss's planned in its place.
    static void plan(int beatenBoss);
    /// Whole seconds to the same clock time, to the second, ten days after `nowMs`.
    static int delayFrom(std::int64_t nowMs);
};

} // namespace game
