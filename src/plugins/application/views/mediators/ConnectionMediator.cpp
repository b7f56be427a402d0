/*
 * Starts one of two logins from the screen's buttons. Playing without an account is a single
 * dispatch, while signing in waits for one of two events: completion goes on to fetch the user
 * token, and cancelling gives the screen back to the player. The login listeners exist only while
 * an attempt is running.
 */
#include "plugins/application/views/mediators/ConnectionMediator.h"

#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/ConnectionScreen.h"
#include "plugins/application/views/screen/ui/connection/UIConnection.h"

namespace game {

void ConnectionMediator::onRegister() {
    view().addEvent(UIConnection::CONNECT, callback(&ConnectionMediator::signIn));
    view().addEvent(UIConnection::PLAY_WITHOUT_CONNECTION, callback(&ConnectionMediator::play));
    view().initialize();
}

void ConnectionMediator::signIn() {
    listen(FacebookEvent::LOGIN_COMPLETE, &ConnectionMediator::onSignedIn);
    listen(FacebookEvent::LOGIN_CANCELED, &ConnectionMediator::onSignInCanceled);
    dispatch(FacebookEvent::CONNECT, nullptr);
}

void ConnectionMediator::onSignedIn() {
    // Both outcomes drop both listeners, so a new attempt starts with one pair.
    unlistenAll();
    dispatch(WhiskoraUserEvent::GET_USER_TOKEN);
}

void ConnectionMediator::onSignInCanceled() {
    unlistenAll();
    // The waiting signs and the touch lock are released before the button is enabled, so the
    // player can try again.
    stopWaiting();
    view().enableConnectButton();
}

void ConnectionMediator::play() {
    dispatch(ConnectionEvent::CONNECT_WITH_DID);
}

} // namespace game
