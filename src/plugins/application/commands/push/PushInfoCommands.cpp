/*
 * Loads the tips once, picks one for the screen that is ready and records what has been seen.
 * Before each choice ModelPushInfos gets a fresh picture of the player. A tip with a tutorial
 * starts its lesson and sets inFTUStep, which SaveEndPushCommand clears at the end. The record of
 * tips lives in the user's data under "pushView", keyed by tip id.
 */
#include "plugins/application/commands/push/PushInfoCommands.h"

#include "fw/tools/loaders/AssetsManager.h"
#include "platform/data/Xml.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/ModelPushInfos.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/DataChange.h"
#include "plugins/application/model/vo/FTUStatus.h"
#include "plugins/application/model/vo/MyUserVo.h"

namespace game {
namespace {

constexpr const char* PUSH_VIEW = "pushView";
constexpr const char* LAST_PUSH_ID = "lastPushId";

// Creates the record on first use and returns a reference, so that callers write straight into the
// user's data. Anything there that is not a record is replaced.
Value& pushViewOf(MyUserVo& user) {
    if (!user.data[PUSH_VIEW].isRecord())
        user.data.set(PUSH_VIEW, Value::record());
    return user.data.member(PUSH_VIEW);
}

DataChange savedPushView(MyUserVo& user) {
    // Carries the whole record rather than the one entry that changed, to go with the Replace
    // method.
    return {.variable = PUSH_VIEW, .value = pushViewOf(user), .methode = DataChange::Method::Replace};
}

} // namespace

void LoadPushInfosCommand::execute() {
    ModelPushInfos& model = inject<ModelPushInfos>();
    if (!model.loaded) {
        for (const Xml& push : AssetsManager::ASSETS[ASSET].xml.children("push"))
            model.addPush(PushInfo::read(push));
        model.loaded = true;
    }
    // Sent on each run, even when the tips were already loaded, so a later requester is answered
    // too.
    dispatch(StartUpEvent::PUSH_INFOS_LOADED);
}

void GetPushInfoCommand::execute(const std::string& screen) {
    MyUserModel& user = inject<MyUserModel>();
    ModelPushInfos& model = inject<ModelPushInfos>();
    model.init({.user = user.myUser,
                .cards = user.cards,
                .decks = user.decks,
                .friends = user.myVOFriends,
                .gameFriends = static_cast<int>(user.gameFriends.size()),
                .connectedPlayers = static_cast<int>(inject<ModelPlayers>().tabPlayers.size()),
                .pendingSwaps = user.nbSwaps,
                .cantUpgrade = user.verifIfPlayerCantUpgrade(),
                .lastDefeats = MyUserModel::NB_LOSE});
    PushInfo* tip = model.choosePushInfo(screen);
    if (!tip)
        return;
    if (!tip->tuto.empty())
        return startLesson(*tip);
    // A plain tip chosen during a lesson leaves no trace: neither its count nor the last id
    // changes.
    if (!user.inFTUStep)
        count(*tip);
}

/// A lesson whose script is not among the loaded assets cannot start, and is not counted.
void GetPushInfoCommand::startLesson(PushInfo& tip) {
    if (!AssetsManager::ASSETS[tip.tuto].xml)
        return;
    MyUserModel& user = inject<MyUserModel>();
    // The entry is 0 from the start of a first lesson and becomes 1 in SaveEndPushCommand. One
    // that exists is kept, so a finished tip is not wound back. No UPDATE_DATA goes out here; the
    // entry travels with the next save of the record.
    if (pushViewOf(*user.myUser)[tip.id].isUndefined())
        pushViewOf(*user.myUser).set(tip.id, 0);
    ++tip.nbPush;
    user.myUser->data.set(LAST_PUSH_ID, tip.id);
    user.inFTUStep = true;
    // The lesson joins the tutorial's list here, so that its first step can be found by its id.
    appendSteps(inject<ModelTutorial>(), AssetsManager::ASSETS[tip.tuto].xml, true);
    dispatch(
        WhiskoraUserEvent::FTU_TUTO,
        FTUStatus{.step = tip.tutoNum, .boss = user.myUser->currentBoss, .ftuStep = user.myUser->ftu["step"].toInt()});
}

void GetPushInfoCommand::count(PushInfo& tip) {
    MyUserVo& user = *inject<MyUserModel>().myUser;
    ++tip.nbPush;
    user.data.set(LAST_PUSH_ID, tip.id);
    // Stores the running count: with nbPush at 2 before this call, the entry becomes 3.
    pushViewOf(user).set(tip.id, tip.nbPush);
    dispatch(WhiskoraUserEvent::UPDATE_DATA, savedPushView(user));
}

void SaveEndPushCommand::execute(const std::string& pushId) {
    MyUserModel& model = inject<MyUserModel>();
    pushViewOf(*model.myUser).set(pushId, 1);
    // From here on plain tips are counted again.
    model.inFTUStep = false;
    dispatch(WhiskoraUserEvent::UPDATE_DATA, savedPushView(*model.myUser));
}

} // namespace game
