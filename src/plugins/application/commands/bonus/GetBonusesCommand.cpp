/*
 * Updates the bonuses in ModelData for the player's current boss, then sends them with the player
 * through SEND_BONUSES if that event has a listener.
 */
#include "plugins/application/commands/bonus/GetBonusesCommand.h"

#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"

namespace game {

void GetBonusesCommand::execute() {
    const Ref<MyUserVo> player = inject<MyUserModel>().myUser;
    ModelData& data = inject<ModelData>();
    data.updateBonuses(player->currentBoss);
    if (hasListener(BonusEvent::SEND_BONUSES))
        dispatch(BonusEvent::SEND_BONUSES, data.bonuses, player);
}

} // namespace game
