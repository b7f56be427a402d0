// Finding the duel server, and logging in with a device id.
#include "server/duel/ProtocolVersion.h"
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"

namespace server {
namespace {

/// "service" and "appid" are left out: the game then keeps its gateway, and the live session id in the path.
Value getConfig(Call& call) {
    return Value::list({Value::record(
        {{"ip", call.localAddress()}, {"port", call.services().duelPort}, {"version", PROTOCOL_VERSION}})});
}

Value loginWithDid(Call& call) {
    const std::string deviceId = call.text(0);
    // Everybody without an id would share one account.
    if (deviceId.empty())
        throw Fault(Fault::BAD_ARGUMENT, "The device id is empty");

    const Account* account = call.store().identify(Credential::DEVICE, deviceId);
    if (!account) {
        account = &registerAccount(call);
        call.store().addCredential(Credential::DEVICE, deviceId, *account);
    }
    return logIn(call, *account);
}

} // namespace

void addSessionCalls(CallTable& table) {
    table.addPublic("getConfig", getConfig);
    table.addPublic("loginWithDid", loginWithDid);
}

} // namespace server
