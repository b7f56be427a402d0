/*
 * Binds the boss events to their commands, most of which answer through a callback carried by the
 * event itself. BOSS_DIALOG_FINISH is left unbound, as it only announces something.
 */
#include "plugins/application/commands/events/BossEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/boss/BossCommands.h"
#include "plugins/application/commands/boss/BossQueries.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/DialogLine.h"

namespace game {

void BossEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LoadBossAtlas>(LOAD_BOSS_ATF);
    commandMap.mapEvent<GetBossInfos>(GET_BOSS_INFOS);
    commandMap.mapEvent<GetBossPortrait>(GET_BOSS_PORTRAIT);
    commandMap.mapEvent<GetBossDisplay>(GET_BOSS_DISPLAY);
    commandMap.mapEvent<GetBossReward>(GET_BOSS_REWARD);
    commandMap.mapEvent<GetBossDialog>(GET_BOSS_DIALOG);
    commandMap.mapEvent<GetCurrentBossId>(GET_CURRENT_BOSS);
    // This event and the next carry no callback, so whoever dispatches them receives no answer
    // through the event.
    commandMap.mapEvent<GiveBossCard>(GIVE_BOSS_CARD);
    commandMap.mapEvent<SetNextBoss>(SET_NEXT_BOSS);
}

} // namespace game
