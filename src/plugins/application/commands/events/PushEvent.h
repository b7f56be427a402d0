#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

class MobileCrateVo;
class Push;

/// Promotional popups and adverts. Only a "promo" push comes with a crate.
struct PushEvent : BasicEvent {
    /// What "data" conditions compare with; may be empty.
    static constexpr EventType<std::string> GET_PUSH{"PushEvent.getPush"};
    /// The flag is set when the tutorial asks.
    static constexpr EventType<Ref<Push>, Ref<MobileCrateVo>, bool> SHOW_PUSH{"PushEvent.showPush"};
    /// The push's type and its id, 0 for any.
    static constexpr EventType<std::string, int> GET_SPECIFIC_PUSH{"PushEvent.getSpecificPush"};
    static constexpr EventType<Ref<Push>, Ref<MobileCrateVo>> SEND_PUSH{"PushEvent.sendPush"};
    static constexpr EventType<Ref<MobileCrateVo>> BUY_MOBILE_CRATE{"buyMobileCrate"};
    static constexpr EventType<bool, Cards> MOBILE_CRATE_BOUGHT{"mobileCrateBought"};

    static void map(CommandMap& commandMap);
};

} // namespace game
