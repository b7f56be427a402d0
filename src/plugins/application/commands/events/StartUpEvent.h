#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// The loads of the start-up and of the session, each with its answer.
struct StartUpEvent : BasicEvent {
    static constexpr EventType<> LOAD_CARDS{"startUpLoadCards"};
    static constexpr EventType<> CARDS_LOADED{"startUpcardsLoaded"};
    static constexpr EventType<> LOAD_FTU{"startUpLoadFtu"};
    static constexpr EventType<> FTU_LOADED{"ftuLoaded"};
    static constexpr EventType<Callback<>> LOAD_STATIC{"loadStatic"};
    static constexpr EventType<> BONUSES_LOADED{"bonusesLoaded"};
    static constexpr EventType<> LOAD_PUSH_INFOS{"StartUpEvent.loadPushInfos"};
    static constexpr EventType<> PUSH_INFOS_LOADED{"pushInfosLoaded"};
    static constexpr EventType<> LOAD_PUSH{"StartUpEvent.loadPush"};
    static constexpr EventType<> PUSH_LOADED{"StartUpEvent.pushLoaded"};
    static constexpr EventType<> CHECK_BEGINNING_POPUP{"StartUpEvent.checkBeginningPopup"};
    /// 1: the link failed after an earlier connection of this run; 2: it never connected, or the login was refused.
    static constexpr EventType<int> BAD_CONNECTION{"badConnection"};

    static void map(CommandMap& commandMap);
};

} // namespace game
