// The two logins of the game server.
#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

/// What all logins do with their answer: user token, session id, player record and base URL.
class LoginCommand : public SessionCommand {
protected:
    static bool isLoginResult(const Value& result);

    /// Makes the account the one of the running game and of the stored settings.
    void storeLogin(const Value& result, const std::string& accountType);
    /// Reports the login to analytics and to the game service.
    void announceLogin();
    /// Starts the session chain, once the pictures of the main screens are there.
    void enterGame();

private:
    void connectUser();
};

/// Logs in with the device's id. A new player goes on anonymously.
class ConnectWithDid : public LoginCommand {
public:
    void execute();

private:
    void logIn();
    void onResult(const Value& result);
    /// A fault, or the reason why there was no answer.
    void onError(const Value& error);
};

/// Logs in with the social network's token, after the sign-in there.
class ConnectWithFacebook : public LoginCommand {
public:
    void execute();

private:
    void onResult(const Value& result);
};

} // namespace game
