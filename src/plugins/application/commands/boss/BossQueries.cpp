#include "plugins/application/commands/boss/BossQueries.h"

#include "fw/tools/text/GetTrad.h"
#include "plugins/application/model/ModelBoss.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/DialogLine.h"

namespace game {

void GetBossInfos::execute(int bossId, const Callback<Ref<BossVO>>& answer, bool withDisplay, bool withPortrait) {
    callBack(answer, inject<ModelBoss>().getBossInfos(bossId, withDisplay, withPortrait));
}

void GetBossPortrait::execute(int bossId, const Callback<Ref<Texture>>& answer) {
    callBack(answer, inject<ModelBoss>().getBossPortrait(bossId));
}

void GetBossDisplay::execute(int bossId, const Callback<Ref<Container>>& answer) {
    callBack(answer, inject<ModelBoss>().getBossDisplay(bossId));
}

void GetBossReward::execute(int bossId, const Callback<BossRewardVO>& answer) {
    callBack(answer, inject<ModelBoss>().getBossReward(bossId));
}

void GetCurrentBossId::execute(const Callback<int>& answer) {
    callBack(answer, inject<MyUserModel>().myUser->currentBoss);
}

void GetBossDialog::execute(const std::string& line, const Callback<DialogLine>& answer) {
    const MyUserModel& model = inject<MyUserModel>();
    const MyUserVo& player = *model.myUser;
    const std::string key = "BOSS" + std::to_string(player.currentBoss) + "_DIALOGUE_" + line;
    if (const std::optional<std::string> written = GetTrad::findString(key, "story"))
        callBack(answer, DialogLine::read(*written, player.firstname, player.isFemale()));
    else
        dispatch(BossEvent::BOSS_DIALOG_FINISH, model.inFTUStep);
}

} // namespace game
