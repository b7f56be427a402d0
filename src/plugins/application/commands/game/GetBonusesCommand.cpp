/*
 * Brings the shared bonus list up to date for the player's current boss before sending it, so that
 * listeners do not receive the state of an earlier boss.
 */
#include "plugins/application/commands/game/GetBonusesCommand.h"

#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"

namespace game {

void GetBonusesCommand::execute() {
    const auto& player = inject<MyUserModel>().myUser;
    auto& data = inject<ModelData>();
    data.updateBonuses(player->currentBoss);
    dispatch(BonusEvent::SEND_BONUSES, data.bonuses, player);
}

} // namespace game
