#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/services/communication/ServicesList.h"

namespace game {

/// The base of every command that calls the game server. It logs answers and failures before its handlers see them.
///
///     callOrFail("buyBonus", callback(&Buy::onBought), callback(&Buy::onFailed), {bonusId, count});
class AMFCommand : public SimpleCommand {
public:
    /// As the last argument of a call: no synchronisation message goes to the duel server before it.
    static constexpr const char* NO_SYNC = "noSync";

    /// The session id of the last login.
    static inline std::string sid;
    /// Asks the duel link for its synchronisation message; set once the link has connected.
    static inline Callback<> communications;

protected:
    /// `onError` gets a fault or a null result. While the gateway is unavailable nothing is sent, and when the network
    /// fails nothing comes back: neither handler runs then. Returns whether the call was sent.
    bool call(const std::string& method, Callback<Value> onResult = {}, Callback<Value> onError = {},
              Value::List arguments = {});

    /// The same for a command that the player waits for: `onError` also runs, on a later turn, for a call that could
    /// not be sent or was never answered. Exactly one handler runs.
    void callOrFail(const std::string& method, Callback<Value> onResult, Callback<Value> onError,
                    Value::List arguments = {});

private:
    bool connect();
    static void synchronise(Value::List& arguments);
    bool send(const std::string& method, const Callback<Value>& onResult, const Callback<Value>& onError,
              Callback<> onNoAnswer, Value::List arguments);
    void logResult(const std::string& method, double sentAt, const Callback<Value>& next, const Value& result);
    void logError(const Callback<Value>& next, const Value& error);

    bool _isConnected = false;
};

} // namespace game
