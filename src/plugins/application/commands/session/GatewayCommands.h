// What comes before every login: the gateway must answer, and says where the other services are.
#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

/// Starts the gateway monitor, then has the configuration fetched.
class InitServicesMonitor : public SessionCommand {
public:
    void execute(const Callback<>& onReady);

private:
    void onConnectionStart(const Callback<>& onReady);
    void onServicesUnavailable();
};

/// Fetches the duel server's address, the protocol version and the service URL.
class GetConfig : public SessionCommand {
public:
    void execute(const Callback<>& onDone);

private:
    void onResult(const Callback<>& onDone, const Value& result);
    void onError();
};

} // namespace game
