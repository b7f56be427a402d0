#pragma once

#include "plugins/application/commands/session/LoginCommands.h"

namespace game {

/// Turns the device account into a social-network account. The duel link is closed meanwhile, and opened again
/// whichever way the merge ends.
class MergeUser : public LoginCommand {
public:
    void execute(bool askFirst, const Callback<>& onMerged, const Callback<>& onCanceled);

private:
    void start();
    void signIn();
    void merge();
    void onMergeResult(const Value& result);
    void onUserResult(const Value& result);
    void announceMerge();
    void signOutAndCancel();
    void cancel();
    void decline();
    void reopenLink(const Callback<>& then);
    void authenticate(const Callback<>& then);

    bool _askFirst = false;
    bool _linkClosed = false;
    Callback<> _onMerged;
    Callback<> _onCanceled;
};

} // namespace game
