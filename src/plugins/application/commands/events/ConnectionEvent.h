#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// Logins and the connection to the duel server. A callback runs once its step has succeeded.
struct ConnectionEvent : BasicEvent {
    /// Runs the session chain. The flag asks the map to refresh the player record, and the chain to announce it.
    static constexpr EventType<bool> CONNECT_USER{"ConnectionEvent.connectUser"};
    static constexpr EventType<Callback<>> USER_HAS_TOKEN{"ConnectionEvent.userHasToken"};
    static constexpr EventType<> DECONNECT_USER{"ConnectionEvent.deconnectUser"};
    static constexpr EventType<Callback<>> AUTHENTIFICATE_USER{"ConnectionEvent.authentificateUser"};
    static constexpr EventType<> CONNECT_WITH_DID{"ConnectionEvent.connectWithDid"};
    /// Logs in the way the stored account did, or opens the login screen when there is none.
    static constexpr EventType<> RESUME_ACCOUNT{"ConnectionEvent.resumeAccount"};
    /// The new name; what to do when it is accepted; what to do when it is not.
    static constexpr EventType<std::string, Callback<>, Callback<>> CHANGE_PSEUDO{"ConnectionEvent.changePseudo"};
    /// Whether to ask the player first; what to do once merged; what to do when the merge is abandoned.
    static constexpr EventType<bool, Callback<>, Callback<>> MERGE_USER{"ConnectionEvent.mergeUser"};
    static constexpr EventType<Callback<>> INIT_SERVICES_MONITOR{"ConnectionEvent.initServicesMonitor"};

    static void map(CommandMap& commandMap);
};

} // namespace game
