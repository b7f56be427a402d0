#include "plugins/application/commands/events/BonusEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/bonus/GetBonusesCommand.h"
#include "plugins/application/commands/game/UseBonusCommand.h"
#include "plugins/application/commands/startup/LoadBonusesCommand.h"

namespace game {

void BonusEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LoadBonusesCommand>(LOAD_BONUS);
    commandMap.mapEvent<GetBonusesCommand>(GET_BONUSES);
    commandMap.mapEvent<UseBonusCommand>(USE_BONUS);
    commandMap.mapEvent<UseBonusCommand>(USE_INJECTION, &UseBonusCommand::useInjection);
    commandMap.mapEvent<UseBonusCommand>(USE_MASK, &UseBonusCommand::useMask);
    commandMap.mapEvent<UseBonusCommand>(USE_LOCK, &UseBonusCommand::useLock);
    commandMap.mapEvent<UseBonusCommand>(USE_TRAP, &UseBonusCommand::useTrap);
}

} // namespace game
