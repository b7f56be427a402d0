/*
 * Guides the link to the duel server through its life: connect, log in on it, close it, and react
 * when it fails. Connecting and authenticating are separate commands, each parked on one socket
 * event until the link answers. The state of the login is kept in CommunicationManager, which they
 * share. The two failure commands go back to the login screen and then tell the player why.
 */
#include "plugins/application/commands/session/LinkCommands.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/services/communication/ServicesMonitor.h"

namespace game {

void ConnectServerCommand::execute(const Callback<>& onConnected) {
    Log::d("ConnectServerCommand - execute", this);
    log("ConnectServerCommand - execute");
    // The monitor tells the player when the gateway stays away.
    if (!SystemProperties::isDesktopDevice() && !ServicesMonitor::getInstance().available())
        return returnToLogin();
    _onConnected = onConnected;
    // The listeners are set before connect(), so an immediate answer finds them in place.
    endWithSession();
    listen(SocketEvent::USER_CONNECTED, &ConnectServerCommand::onUserConnected);
    inject<CommunicationManager>().connect();
}

void ConnectServerCommand::onUserConnected() {
    // The wait is over, so closing the link later does not reach this command.
    unlistenAll();
    communications = callbackOn(refOf(&inject<CommunicationManager>()), &CommunicationManager::synchronisation);
    _onConnected();
}

void AuthenthificateCommand::execute(const Callback<>& onAccepted) {
    Log::d("AuthenthificateCommand", this);
    log("AuthenthificateCommand");
    if (!ServicesMonitor::getInstance().available())
        return returnToLogin();
    CommunicationManager& link = inject<CommunicationManager>();
    // Any state but None ends here, Refused included, and onAccepted does not run.
    if (link.authentificated != Authentication::None)
        return log("AuthenthificateCommand user already authentificated: ", static_cast<int>(link.authentificated));
    _onAccepted = onAccepted;
    endWithSession();
    listen(SocketEvent::USER_AUTHENTICATED, &AuthenthificateCommand::onAnswer);
    link.logPlayer(inject<MyUserModel>().token);
}

void AuthenthificateCommand::onAnswer(int messageId) {
    // Must come before BAD_CONNECTION is dispatched below, which would otherwise destroy this
    // command through its own session listener.
    unlistenAll();
    // Only 101 accepts. 102, like any other id, sets Refused and reports a bad connection.
    const bool accepted = messageId == ID_AUTH_OK;
    inject<CommunicationManager>().authentificated = accepted ? Authentication::Accepted : Authentication::Refused;
    if (accepted)
        _onAccepted();
    else
        dispatch(StartUpEvent::BAD_CONNECTION, 2);
}

void DeconnectServerCommand::execute() {
    Log::d("DeconnectServerCommand - execute", this);
    log("DeconnectServerCommand - execute");
    // Tutorial and duel state are reset before the link closes, so code that reacts to the closing
    // finds no duel in progress.
    inject<MyUserModel>().inFTUStep = false;
    inject<ModelTutorial>().currentStep = 0;
    inject<ModelGame>().status = ModelGame::OUT;
    inject<CommunicationManager>().deconnect();
    dispatch(WhiskoraUserEvent::HIDE_FTU);
}

void SocketBadConnection::execute() {
    // Comes before the alert, because it removes all popups.
    returnToLogin();
    if (ServicesMonitor::getInstance().available())
        Alerts::getInstance().badConnection();
}

void SocketDisconnected::execute() {
    // Closes what is left of the link and ends the commands that wait on the session.
    dispatch(ConnectionEvent::DECONNECT_USER);
    returnToLogin();
    if (SystemProperties::isDesktopDevice())
        dispatch(EventApplication::SHOW_DISCONNECTED_POPUP);
    else if (ServicesMonitor::getInstance().available())
        Alerts::getInstance().disconnectedAlert();
}

} // namespace game
