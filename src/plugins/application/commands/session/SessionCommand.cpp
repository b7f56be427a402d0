/*
 * Gives the session commands their two ways out: ending quietly when the session does, and sending
 * the player back to the login screen. The second triggers the first, since the CLEAN_VIEW it
 * dispatches destroys commands that called endWithSession().
 */
#include "plugins/application/commands/session/SessionCommand.h"

#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/popup/PopupManager.h"

namespace game {

void SessionCommand::endWithSession() {
    listen(ConnectionEvent::DECONNECT_USER, &SessionCommand::destroy);
    listen(StartUpEvent::BAD_CONNECTION, &SessionCommand::destroy);
    listen(EventApplication::CLEAN_VIEW, &SessionCommand::destroy);
}

void SessionCommand::returnToLogin() {
    // Popups and the waiting state go first, so neither covers the new login screen.
    PopupManager::getInstance().removeAllPopup();
    stopWaiting();
    dispatch(WhiskoraUserEvent::HIDE_FTU);
    // A login screen that is already shown has disabled its buttons, so it is replaced too.
    dispatch(EventApplication::CLEAN_VIEW);
    dispatch(EventApplication::CHANGE_VIEW, Screens::CONNECTION, {});
}

} // namespace game
