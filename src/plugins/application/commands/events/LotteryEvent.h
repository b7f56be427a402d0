#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// The token lottery.
struct LotteryEvent : BasicEvent {
    /// Receives the friends already asked for a token.
    static constexpr EventType<Callback<Value>> GET_TOKEN_REQUESTS{"LotteryEvent.getTokenRequests"};
    /// Social ids joined by commas.
    static constexpr EventType<std::string> ASK_TOKEN{"LotteryEvent.askToken"};
    static constexpr EventType<> SHOW_LOTTERY_POPUP{"LotteryEvent.showLotteryPopup"};
    static constexpr EventType<> USE_LOTTERY{"LotteryEvent.useLottery"};
    /// Whether the draw was made, the card won or null, and the tokens left.
    static constexpr EventType<bool, Ref<Card>, int> SEND_LOTTERY_RESULT{"LotteryEvent.sendLotteryResult"};

    static void map(CommandMap& commandMap);
};

} // namespace game
