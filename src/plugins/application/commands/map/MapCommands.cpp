/*
 * Changes the player's map progress locally first, then tells the server. Setting the boss keeps
 * the local value as it is, while unlocking a map remembers the earlier state and restores it when
 * the server refuses or the call fails. Requests to friends are simply sent, with no answer
 * handled.
 */
#include "plugins/application/commands/map/MapCommands.h"

#include "platform/data/Strings.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/services/communication/ServicesList.h"

namespace game {

void SetCurrentBossCommand::execute(int boss, int mapId, const Callback<>& onDone) {
    inject<MyUserModel>().myUser->currentBoss = boss;
    // onDone is captured by copy, because the answer comes after execute() has returned and the
    // reference would no longer hold.
    call(ServicesList::SET_CURRENT_BOSS, callback([onDone](SetCurrentBossCommand&, const Value&) {
             if (onDone)
                 onDone();
         }),
         {}, {boss, mapId});
}

void UnlockNextMap::execute(const UnlockNextMapVO& unlock, const Callback<int>& answer) {
    // One unlock at a time: a second would overwrite the saved map, price and callback that the
    // first still needs.
    if (_pending)
        return;
    MyUserVo& player = *inject<MyUserModel>().myUser;
    // Exactly the price is enough: 20 credits pay for 20. An answer of 0 means refused, as it does
    // from the server.
    if (unlock.pay && player.credit_2 < unlock.credits) {
        if (answer)
            answer(0);
        return;
    }
    _unlock = unlock;
    _answer = answer;
    _previousMap = player.map;
    if (unlock.pay) {
        player.credit_2 -= unlock.credits;
        tellHeader();
    }
    // With map 3, 50 credits and a price of 20, the player shows map 4 and 30 credits while the
    // server is asked for map 4; a refusal brings back 3 and 50.
    player.map += 1;
    _pending = true;
    callOrFail(ServicesList::UNLOCK_NEXT_MAP, callback(&UnlockNextMap::onResult), callback(&UnlockNextMap::onFailed),
               {player.map, unlock.pay});
}

void UnlockNextMap::onResult(const Value& result) {
    _pending = false;
    const int zone = result.toInt();
    // The rollback comes before the answer, so the callback sees the restored player.
    if (zone == 0)
        rollBack();
    if (_answer)
        _answer(zone);
}

void UnlockNextMap::onFailed() {
    _pending = false;
    rollBack();
}

void UnlockNextMap::rollBack() {
    MyUserVo& player = *inject<MyUserModel>().myUser;
    // The map returns to its saved value, but the price is added back rather than an old balance
    // restored, so credits gained or spent meanwhile are kept.
    player.map = _previousMap;
    if (_unlock.pay) {
        player.credit_2 += _unlock.credits;
        tellHeader();
    }
}

void UnlockNextMap::tellHeader() {
    dispatch(WhiskoraUserEvent::USER_UPDATED, inject<MyUserModel>().myUser, -1, -1);
}

void SendUnlockMapRequest::execute(const std::string& socialIds) {
    Value::List ids;
    for (const std::string& id : split(socialIds, ","))
        ids.emplace_back(id);
    // The whole list is wrapped in one Value, so the service receives a single argument.
    call(ServicesList::INBOX_REQUEST_MAP, {}, {}, {Value(std::move(ids))});
}

} // namespace game
