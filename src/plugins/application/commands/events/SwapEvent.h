#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

class Swap;

/// Card trades between players.
struct SwapEvent : BasicEvent {
    static constexpr EventType<> ASK_SWAPS{"askSwaps"};
    static constexpr EventType<std::vector<Ref<Swap>>> SEND_SWAPS{"sendSwaps"};
    /// Ends every trade that holds the card of this unique id.
    static constexpr EventType<std::string> REFUSE_SWAP{"refuseSwap"};
    static constexpr EventType<Value> REFUSE_SWAP_RESULT{"refuseSwapResult"};

    static void map(CommandMap& commandMap);
};

} // namespace game
