/*
 * Reads and writes the tutorial progress in the player's `ftu` record, which both commands first
 * bring into shape through `recordOf`. One command waits for the parameters and then answers with
 * a status built from that record; the other changes the step or the bonus and sends the whole
 * record to the server.
 */
#include "plugins/application/commands/tutorial/ProgressCommands.h"

#include "fw/tools/loggers/Log.h"
#include "platform/data/Strings.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/ParametersEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Screens.h"

namespace game {
namespace {

/// From this boss on the lessons of the first maps are behind the player.
constexpr int BOSS_PAST_LESSONS = 5;
constexpr int STEP_PAST_LESSONS = 3;

// Returns a reference into the player, so changes made through it are changes to the player's
// record. A value that is no record is replaced, and the three fields are turned into integers.
Value& recordOf(MyUserVo& player) {
    if (!player.ftu.isRecord())
        player.ftu = Value::record();
    for (const char* field : {"nbView", "step", "bonus"})
        player.ftu.set(field, player.ftu[field].toInt());
    return player.ftu;
}

} // namespace

void GetFTUStatusCommand::execute() {
    dispatch(ParametersEvent::GET_PARAMETERS, callback(&GetFTUStatusCommand::onParameters));
}

void GetFTUStatusCommand::onParameters(const ParametersVO&) {
    MyUserVo& player = *inject<MyUserModel>().myUser;
    Value& ftu = recordOf(player);
    FTUStatus status{.step = inject<ModelTutorial>().getStepSave(0)};
    // An anonymous player gets just the step saved on the device; nothing is counted or sent to
    // the server.
    if (player.anonymous) {
        dispatch(WhiskoraUserEvent::SEND_IS_FTU, status);
        return;
    }
    // Step 0 means no progress yet, so this counts as one more view: 2 becomes 3 and is saved. The
    // answer doesn't wait for the server.
    if (ftu["step"].toInt() == 0) {
        ftu.set("nbView", ftu["nbView"].toInt() + 1);
        call(ServicesList::SET_FIRST_TIME_USER, {}, {}, {ftu});
        status.bonus = ftu["bonus"].toInt();
        status.nbView = ftu["nbView"].toInt();
        dispatch(WhiskoraUserEvent::SEND_IS_FTU, status);
        return;
    }
    status = {.step = ftu["step"].toInt(),
              .push = true,
              .boss = player.currentBoss,
              .ftuStep = ftu["step"].toInt(),
              .bonus = ftu["bonus"].toInt(),
              .pushView = player.data["pushView"]};
    dispatch(WhiskoraUserEvent::SEND_IS_FTU, status);
    dispatch(EventApplication::GET_PUSH_INFOS, std::string(Screens::MAP));
}

void SaveStepFTUCommand::execute(const std::string& value, bool force) {
    MyUserModel& user = inject<MyUserModel>();
    MyUserVo& player = *user.myUser;
    Value& ftu = recordOf(player);
    const std::optional<double> number = parseNumber(value);
    if (!number) {
        // For example, "bonus_4" sets the bonus to 4 and leaves the step alone. Without an
        // underscore, or without a number after it, the bonus becomes 0.
        const std::size_t underscore = value.find('_');
        const std::string digits = underscore == std::string::npos ? "" : value.substr(underscore + 1);
        ftu.set("bonus", truncateToInt(parseNumber(digits).value_or(0)));
    } else if (truncateToInt(*number) <= ftu["step"].toInt() && !force) {
        // With step 3 stored, an unforced "2" is not saved, but the event still goes out so that
        // whoever waits for it can continue.
        dispatch(TutorialEvent::POINT_SAVED);
        return;
    } else {
        ftu.set("step", truncateToInt(*number));
    }
    user.inFTUStep = false;
    // A player at boss 6 with step 1 is lifted to step 3; at boss 5 the step stays 1.
    if (ftu["step"].toInt() < STEP_PAST_LESSONS && player.currentBoss > BOSS_PAST_LESSONS)
        ftu.set("step", STEP_PAST_LESSONS);
    call(ServicesList::SET_FIRST_TIME_USER, callback(&SaveStepFTUCommand::onSaved), {}, {ftu});
}

void SaveStepFTUCommand::onSaved() {
    dispatch(TutorialEvent::POINT_SAVED);
}

} // namespace game
