/*
 * Puts an account check in front of social actions. The action either runs at once or travels
 * inside callbacks through a merge and a sign-in, and the check starts again after each of them. A
 * step that never calls back therefore drops the action.
 */
#include "plugins/application/commands/facebook/FacebookCommand.h"

#include "fw/tools/insights/InsightEventCodes.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Waiting.h"

namespace game {

void FacebookCommand::act(bool verifyUser, const Callback<>& action) {
    if (verifyUser)
        verify(action);
    else
        action();
}

void FacebookCommand::verify(const Callback<>& action) {
    const MyUserModel& user = inject<MyUserModel>();
    // The social id is checked before the token, so a device account is merged before any sign-in
    // is asked for.
    if (user.myUser->fbuid.empty())
        dispatch(ConnectionEvent::MERGE_USER, true, callback(&FacebookCommand::verify, action), nullptr);
    else if (user.fbToken.empty())
        dispatch(FacebookEvent::CONNECT, callback(&FacebookCommand::onSignedIn, action));
    else
        action();
}

void FacebookCommand::onSignedIn(const Callback<>& action) {
    // A successful sign-in leaves its overlay up, so it has to come down here before the action
    // runs.
    hideLoading();
    verify(action);
}

void FacebookCommand::trackVirality(int insightType, std::size_t count) {
    TrackerManager::getInstance().trackInsightsEID(InsightEventCodes::VIRALITY_BASE + insightType,
                                                   InsightsViralityDatasBuilder::build(static_cast<double>(count)));
}

} // namespace game
