/*
 * Replaces the shared list of duel bonuses with the server's answer, sorts it, lets the model
 * adjust it to the player's current boss, and only then announces it.
 */
#include "plugins/application/commands/startup/LoadBonusesCommand.h"

#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/MyUserModel.h"

#include <algorithm>

namespace game {

void LoadBonusesCommand::execute() {
    call(ServicesList::GET_BONUS, callback(&LoadBonusesCommand::onResult));
}

void LoadBonusesCommand::onResult(const Value& result) {
    ModelData& data = inject<ModelData>();
    // Emptied first, so that a second load does not double the entries.
    data.bonuses.clear();
    for (const Value& entry : result.items()) {
        const int id = entry["iid"].toInt();
        // Only ids from INJECTION to TRAP, both included, are duel bonuses here; the answer may
        // hold others, which are passed over.
        if (id >= BonusVo::INJECTION && id <= BonusVo::TRAP)
            data.bonuses.push_back(make<BonusVo>(id, entry["currentValue"].toInt(), entry["credit_1"].toInt(),
                                                 entry["_credit_2"].toInt(), entry["level"].toInt()));
    }
    // The sort is stable, so bonuses of equal level keep the server's order.
    std::ranges::stable_sort(data.bonuses, {}, &BonusVo::level);
    // Needs the filled list and the user record, so it comes after the loop and before listeners
    // are told.
    data.updateBonuses(inject<MyUserModel>().myUser->currentBoss);
    dispatch(StartUpEvent::BONUSES_LOADED);
}

} // namespace game
