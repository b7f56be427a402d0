#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"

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
