#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

class Swap;

/// Card trades between players.
struct SwapEvent : BasicEvent {
    /// The three arguments of the trade, as the server takes them.
    static constexpr EventType<Value, Value, Value> SEND_ASK_SWAP{"sendAskSwap"};
    static constexpr EventType<> CLOSE_ASK_SWAP{"closeAskSwap"};
    static constexpr EventType<> SWAP_IS_SEND{"swapIsSend"};
    static constexpr EventType<> SWAP_IS_FAIL{"swapIsFail"};
    static constexpr EventType<> ASK_SWAPS{"askSwaps"};
    static constexpr EventType<std::vector<Ref<Swap>>> SEND_SWAPS{"sendSwaps"};
    /// The page, from 1, and the trades on a page.
    static constexpr EventType<int, int> ASK_PAGE_SWAPS{"askPageSwaps"};
    /// The page's trades, how many there are in all, and the page.
    static constexpr EventType<std::vector<Ref<Swap>>, int, int> SEN_PAGE_SWAPS{"senPageSwaps"};
    static constexpr EventType<Ref<Swap>> ACCEPT_SWAP{"acceptSwap"};
    static constexpr EventType<> ACCEPT_SWAP_RESULT{"acceptSwapResult"};
    static constexpr EventType<Ref<Swap>> DENY_SWAP{"denySwap"};
    static constexpr EventType<> DENY_SWAP_RESULT{"denySwapResult"};
    static constexpr EventType<Ref<Swap>> CANCEL_SWAP{"cancelSwap"};
    static constexpr EventType<> CANCEL_SWAP_RESULT{"cancelSwapResult"};
    /// Ends every trade that holds the card of this unique id.
    static constexpr EventType<std::string> REFUSE_SWAP{"refuseSwap"};
    static constexpr EventType<Value> REFUSE_SWAP_RESULT{"refuseSwapResult"};
    /// The card popup's question, put by the laboratory.
    static constexpr EventType<Ref<Card>> ASK_CANCEL_SWAP{"askCancelSwap"};

    static void map(CommandMap& commandMap);
};

} // namespace game
