#pragma once

#include "core/ToolkitEvents.h"
#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

class ApplicationGpu;

/// What the player wants done about a challenge.
struct ChallengeAction {
    enum class Type { AskChallenge, AcceptChallenge, RefuseChallenge };

    Type type = Type::AskChallenge;
    /// To ask: the opponent's account id, and whether this is a return match.
    int player = 0;
    bool replay = false;
    /// To answer: the toast's number, and whether its countdown ran out.
    int num = 0;
    bool chrono = false;
};

/// Navigation, the header and the other events that concern the whole application.
/// `CHANGE_VIEW` and `LOAD_APPLICATION_ATF` come from the toolkit, which raises and serves them.
struct EventApplication : BasicEvent, ToolkitEvents {
    /// With the root of the display.
    static constexpr EventType<Ref<ApplicationGpu>> INITIALIZE{"EventApplication.initialize"};

    /// Each with a screen's name.
    static constexpr EventType<std::string> REPLACE_VIEW{"EventApplication.replaceView"};
    static constexpr EventType<std::string> VIEW_READY{"EventApplication.viewReady"};
    static constexpr EventType<> VIEW_CHANGED{"EventApplication.viewChanged"};
    static constexpr EventType<> CLEAN_VIEW{"EventApplication.cleanView"};

    static constexpr EventType<> CREATE_HEADER{"EventApplication.createHeader"};
    static constexpr EventType<> REMOVE_HEADER{"EventApplication.removeHeader"};
    static constexpr EventType<> SHOW_HEADER{"EventApplication.showHeader"};
    static constexpr EventType<> HIDE_HEADER{"EventApplication.hideHeader"};
    /// With whether the header shows a player.
    static constexpr EventType<bool> SHOW_HEADER_COMPLETE{"EventApplication.showHeaderComplete"};
    static constexpr EventType<> HIDE_HEADER_COMPLETE{"EventApplication.hideHeaderComplete"};
    static constexpr EventType<> ACTIVE_HEADER{"EventApplication.activeHeader"};
    static constexpr EventType<> DESACTIVE_HEADER{"EventApplication.desactiveHeader"};
    /// Each with one of `NavButtons`.
    static constexpr EventType<std::string> ACTIVE_BTN_NAV{"EventApplication.activeBtnNav"};
    static constexpr EventType<std::string> DISACTIVE_BTN_NAV{"EventApplication.disactiveBtnNav"};
    static constexpr EventType<> ACTIVE_ALL_BTN_NAV{"EventApplication.activeAllBtnNav"};
    static constexpr EventType<> SHOW_INBOX{"EventApplication.showInbox"};

    static constexpr EventType<> SHOW_MASK{"EventApplication.showMask"};
    static constexpr EventType<> HIDE_MASK{"EventApplication.hideMask"};
    /// With the screen for which to look for a tip.
    static constexpr EventType<std::string> GET_PUSH_INFOS{"EventApplication.getPushInfos"};
    /// With the tip's id.
    static constexpr EventType<std::string> END_PUSH_INFOS{"EventApplication.endPushInfos"};

    static constexpr EventType<ChallengeAction> CHALLENGE_ACTION{"EventApplication.challengeAction"};
    static constexpr EventType<> CHALLENGE_REFUSE{"EventApplication.challengeRefuse"};
    static constexpr EventType<int> MISSION_UNLOCK{"EventApplication.missionUnlock"};

    static constexpr EventType<Callback<>> GET_SERVICES_VERSION{"EventApplication.getservicesVersion"};
    static constexpr EventType<> SHOW_DISCONNECTED_POPUP{"EventApplication.showDisconnectedPopup"};
    static constexpr EventType<> INIT_CRM{"initCRM"};

    static void map(CommandMap& commandMap);
};

} // namespace game
