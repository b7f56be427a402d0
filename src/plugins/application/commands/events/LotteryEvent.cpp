/*
 * Ties the lottery's requests to their commands. SEND_LOTTERY_RESULT is the one event without an
 * entry, since it carries the outcome of a draw.
 */
#include "plugins/application/commands/events/LotteryEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/lottery/LotteryCommands.h"
#include "plugins/application/commands/lottery/ShowLotteryPopup.h"

namespace game {

void LotteryEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetTokenRequests>(GET_TOKEN_REQUESTS);
    commandMap.mapEvent<AskToken>(ASK_TOKEN);
    commandMap.mapEvent<ShowLotteryPopup>(SHOW_LOTTERY_POPUP);
    commandMap.mapEvent<UseLottery>(USE_LOTTERY);
}

} // namespace game
