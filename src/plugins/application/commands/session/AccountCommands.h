// Coming back to an account, playing without one, naming one and leaving one.
#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

/// Takes the way in that the stored account took last time.
class ResumeAccount : public SessionCommand {
public:
    void execute();

private:
    void onSignedIn();
};

/// Opens the map for a new player, who has no name yet and no duel link. The tutorial leads from there.
class LaunchPlayAnonymousCommand : public SessionCommand {
public:
    void execute();

private:
    void createHeader();
    void openMap();
};

class ChangePseudo : public SessionCommand {
public:
    void execute(const std::string& name, const Callback<>& onAccepted, const Callback<>& onRefused);

private:
    void onResult(const Value& result);
    void onError();

    std::string _name;
    Callback<> _onAccepted;
    Callback<> _onRefused;
};

/// Logs out.
class DeconnectUser : public SessionCommand {
public:
    void execute();
};

} // namespace game
