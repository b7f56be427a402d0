/*
 * Binds the bonus events that ask for something to the commands that do it. Those that report a
 * result, such as SEND_BONUSES or REMOVE_MASK, start no command here.
 */
#include "plugins/application/commands/events/BonusEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/bonus/BonusCommands.h"
#include "plugins/application/commands/bonus/GetBonusesCommand.h"
#include "plugins/application/commands/game/UseBonusCommand.h"
#include "plugins/application/commands/startup/LoadBonusesCommand.h"

namespace game {

void BonusEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LoadBonusesCommand>(LOAD_BONUS);
    commandMap.mapEvent<GetBonusesCommand>(GET_BONUSES);
    commandMap.mapEvent<BuyBonusCommand>(BUY_BONUS);
    commandMap.mapEvent<GetSeeUnlockBonusCommand>(SEE_UNLOCK);
    commandMap.mapEvent<GetCheeseGifts>(GET_CHEESE_GIFT);
    commandMap.mapEvent<SendCheeseGifts>(SEND_CHEESE_GIFT);
    commandMap.mapEvent<UseBonusCommand>(USE_BONUS);
    // Naming a method lets one command class serve several events. Each method has to accept its
    // event's arguments: a seat and a card id for useLock, a seat and a cell for useTrap.
    commandMap.mapEvent<UseBonusCommand>(USE_INJECTION, &UseBonusCommand::useInjection);
    commandMap.mapEvent<UseBonusCommand>(USE_MASK, &UseBonusCommand::useMask);
    commandMap.mapEvent<UseBonusCommand>(USE_LOCK, &UseBonusCommand::useLock);
    commandMap.mapEvent<UseBonusCommand>(USE_TRAP, &UseBonusCommand::useTrap);
}

} // namespace game
