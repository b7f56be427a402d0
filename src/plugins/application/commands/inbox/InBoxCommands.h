// Keeping the inbox in step with the server, and accepting what it holds.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/model/vo/InBoxRequest.h"

namespace game {

/// Fetches the inbox, after the friends who may have written. A device account's is always empty.
class UpdateInBoxCommand : public AMFCommand {
public:
    void execute();

private:
    void fetch();
    void onInbox(const Value& entries);

    int _auid = 0;
};

/// Answers with the inbox as it was last fetched, or with the one gift of the tutorial.
class GetInBoxCommand : public SimpleCommand {
public:
    void execute(bool forTutorial);
};

/// Accepts requests, then refreshes whatever their gifts changed.
class ValidateInBoxCommand : public AMFCommand {
public:
    void execute(const InBoxRequests& requests);

private:
    bool holds(std::string_view type) const;
    void onValidated();
    void onBonuses(const Value& entries);
    void refreshUser();

    InBoxRequests _requests;
};

/// Leaves a request in friends' inboxes, through the remote call of that name.
class SetInboxRequestCommand : public AMFCommand {
public:
    void execute(const std::string& method, const std::string& ids, const Callback<>& onSent);
};

} // namespace game
