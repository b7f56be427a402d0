/*
 * Answers questions about bosses by reading ModelBoss or the player and passing the value to the
 * caller's callback. Only the dialogue query can end without calling back; it then dispatches an
 * event that closes the conversation.
 */
#include "plugins/application/commands/boss/BossQueries.h"

#include "fw/tools/text/GetTrad.h"
#include "plugins/application/model/ModelBoss.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/DialogLine.h"
#include "plugins/application/model/vo/FTUStep.h"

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

// Reads the player's current boss at the moment of asking, so the answer follows each win that
// moves the player on.
void GetCurrentBossId::execute(const Callback<int>& answer) {
    callBack(answer, inject<MyUserModel>().myUser->currentBoss);
}

/// A lesson takes over when the boss has spoken only if it deals the duel itself. A lesson left unfinished elsewhere
/// would leave the player before a boss who never fights.
bool GetBossDialog::lessonDealsNext() {
    const Ref<FTUStep> step = inject<ModelTutorial>().getCurrentStep();
    // Having no current step counts as no lesson.
    return step && step->setsUpDuel();
}

void GetBossDialog::execute(const std::string& line, const Callback<DialogLine>& answer) {
    const MyUserModel& model = inject<MyUserModel>();
    const MyUserVo& player = *model.myUser;
    // For boss 3 and line "2" the key is "BOSS3_DIALOGUE_2", looked up among the "story" texts.
    const std::string key = "BOSS" + std::to_string(player.currentBoss) + "_DIALOGUE_" + line;
    // The number of lines is not stored anywhere here: the first key without a text ends the
    // dialogue. The event's flag is true only during a lesson whose current step sets up the duel,
    // and that step is looked up only when inFTUStep is set.
    if (const std::optional<std::string> written = GetTrad::findString(key, "story"))
        callBack(answer, DialogLine::read(*written, player.firstname, player.isFemale()));
    else
        dispatch(BossEvent::BOSS_DIALOG_FINISH, model.inFTUStep && lessonDealsNext());
}

} // namespace game
