// Readying the social network's client, and signing in and out.
#pragma once

#include "plugins/application/commands/facebook/FacebookCommand.h"

namespace game {

class MyUserModel;

class FacebookInit : public FacebookCommand {
public:
    void execute();
};

/// Checks the gateway, signs in and reads the profile. On success the overlay stays up for whatever comes next.
class FacebookConnect : public FacebookCommand {
public:
    void execute(const Callback<>& onSignedIn);

private:
    void signIn();
    void onSuccess();
    void onProfile(const Value& profile);
    void onCancel();
    void onError();

    Callback<> _onSignedIn;
};

/// Tells the client and the picture loader where the network is. A setting that is only a path lies on the gateway's
/// host.
void locateSocialNetwork();

/// Closes the session and forgets whose it was.
void signOutOfSocialNetwork(MyUserModel& user);

} // namespace game
