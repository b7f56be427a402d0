#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/ParametersVO.h"

namespace game {

/// Reads and stores the device's settings record.
struct ParametersEvent : BasicEvent {
    static constexpr EventType<Callback<ParametersVO>> GET_PARAMETERS{"ParametersEvent.getParameters"};
    static constexpr EventType<ParametersVO> SET_PARAMETERS{"ParametersEvent.setParameters"};

    static void map(CommandMap& commandMap);
};

} // namespace game
