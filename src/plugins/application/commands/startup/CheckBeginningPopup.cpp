/*
 * Shows at most one popup for the whole run of the program, guarded by a static flag that outlives
 * the command. Lottery tokens win over inbox requests, and nothing opens when neither is there.
 */
#include "plugins/application/commands/startup/CheckBeginningPopup.h"

#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/MyUserModel.h"

namespace game {

void CheckBeginningPopup::execute() {
    constexpr int LAST_BOSS_WITHOUT_GREETING = 5;
    const MyUserVo& record = *inject<MyUserModel>().myUser;
    // The exchange stands first, so the flag is set even when the boss test then stops the popup:
    // a player at boss 5 on the first call is not greeted later in the same run, even after
    // reaching boss 6.
    if (std::exchange(DONE, true) || record.currentBoss <= LAST_BOSS_WITHOUT_GREETING)
        return;
    const auto& requests = inject<ModelInBox>().requests;
    if (record.lotteryTokens > 0)
        dispatch(LotteryEvent::SHOW_LOTTERY_POPUP);
    else if (requests && !requests->empty())
        dispatch(EventApplication::SHOW_INBOX);
}

} // namespace game
