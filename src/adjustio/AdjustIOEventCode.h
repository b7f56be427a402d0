// The tokens under which the attribution service counts the game's milestones.
#pragma once

namespace adjustio {

struct AdjustIOEventCode {
    /// A booster or a card pack has been bought.
    static constexpr const char* BOOSTER_AIO_EVENT_CODE = "k7xq2w";
    /// The tutorial leads the player to the second map.
    static constexpr const char* MAP2_AIO_EVENT_CODE = "p4fz9n";
    /// A duel ends while the player stands at boss 14.
    static constexpr const char* BOSS14_AIO_EVENT_CODE = "r2vj6y";
    static constexpr const char* TEST_AIO_EVENT_CODE = "t5hm8c";
};

} // namespace adjustio
