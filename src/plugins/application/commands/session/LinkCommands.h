// Opening the link to the duel server, logging in on it, closing it and losing it.
#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

class ConnectServerCommand : public SessionCommand {
public:
    void execute(const Callback<>& onConnected);

private:
    void onUserConnected();

    Callback<> _onConnected;
};

class AuthenthificateCommand : public SessionCommand {
public:
    static constexpr int ID_AUTH_OK = 101;
    static constexpr int ID_AUTH_ERROR = 102;

    void execute(const Callback<>& onAccepted);

private:
    void onAnswer(int messageId);

    Callback<> _onAccepted;
};

/// Closes the link, and with it any duel or tutorial under way.
class DeconnectServerCommand : public SessionCommand {
public:
    void execute();
};

/// The link could not be opened, or its login was refused.
class SocketBadConnection : public SessionCommand {
public:
    void execute();
};

/// The link broke while the player was logged in.
class SocketDisconnected : public SessionCommand {
public:
    void execute();
};

} // namespace game
