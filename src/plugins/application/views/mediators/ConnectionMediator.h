#pragma once

//@ Mediator Prelude

namespace game {

class ConnectionScreen;

/// Turns the login screen's two buttons into logins.
class ConnectionMediator : public MediatorOf<ConnectionScreen> {
protected:
    void onRegister() override;

private:
    void signIn();
    void onSignedIn();
    void onSignInCanceled();
    void play();
};

} // namespace game
