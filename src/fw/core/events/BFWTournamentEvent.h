#pragma once

#include "fw/Prelude.h"

namespace fw {

/// News of timed tournaments, each with the server's answer as it came.
struct BFWTournamentEvent {
    static constexpr EventType<Value> TIME_RETRIEVED{"time_retrieved"};
    static constexpr EventType<Value> SHOW_RESULT{"show_result"};
};

} // namespace fw
