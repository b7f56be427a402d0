// Keeping the player record in step with the server.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"

namespace game {

/// Tells the record, the duel seat and the friends to whoever listens, without asking the server.
class GetUserInfos : public Command {
public:
    void execute();
};

/// Fetches the whole record again, or only its currencies and counters.
class UpdateUserCommand : public AMFCommand {
public:
    void execute(Refresh refresh);

private:
    void onUser(const Value& result);
    void onLightUser(const Value& result);
    void announce();
};

/// Changes the record's `data`. Changes are applied and sent one at a time, in order.
class UpdateDataCommand : public AMFCommand {
public:
    void execute(const DataChange& change);

private:
    void sendHead();
    void onHeadDone();
};

/// Keeps the cards of the record's first deck in the account's store, where the lobby and the map count them.
void storeFirstDeck(const MyUserVo& record);

/// Drops what was loaded for the last account, so that nothing of it shows in the next.
void forgetAccount(Context& context);

} // namespace game
