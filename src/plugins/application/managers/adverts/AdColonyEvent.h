#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// What the rewarded video service reports.
struct AdColonyEvent {
    static constexpr EventType<> ON_PLAY_V4VC_START{"AdColonyEvent.ON_PLAY_V4VC_START"};
    static constexpr EventType<> ON_PLAY_V4VC_SUCCESS{"AdColonyEvent.ON_PLAY_V4VC_SUCCESS"};
    /// Also when no video was there to be shown.
    static constexpr EventType<> ON_PLAY_V4VC_FAIL{"AdColonyEvent.ON_PLAY_V4VC_FAIL"};
    static constexpr EventType<> ON_REWARD_V4VC_SUCCESS{"AdColonyEvent.ON_REWARD_V4VC_SUCCESS"};
    static constexpr EventType<> ON_REWARD_V4VC_FAIL{"AdColonyEvent.ON_REWARD_V4VC_FAIL"};
};

} // namespace game
