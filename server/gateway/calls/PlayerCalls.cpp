// The player's record, and the things in it that the game may set.
#include "platform/data/Strings.h"
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"
#include "server/store/Names.h"
#include "server/store/NewAccount.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t MAX_LOCALE_LENGTH = 35;
constexpr std::array LIGHT_MEMBERS{"credit_1",      "credit_2",  "keys",       "keysUpdate",
                                   "lotteryTokens", "victories", "currentBoss"};

Value getUser(Call& call) {
    return userRecord(call.store(), call.player());
}

// Copies from the full record rather than reading the account, so that each member has the same
// name and value in both answers.
Value getLightUser(Call& call) {
    const Value user = getUser(call);
    Value light = Value::record();
    for (const std::string_view name : LIGHT_MEMBERS)
        light.set(name, user[name]);
    return light;
}

// A name that `fitName` turns down leaves the old one in place.
Value changePseudo(Call& call) {
    const std::optional<std::string> name = fitName(call.text(0));
    if (!name)
        return false;
    call.player().firstname = *name;
    return true;
}

// Replaces the stored record whole; members that the game leaves out are not kept from before.
Value setData(Call& call) {
    call.player().data = call.record(0);
    return true;
}

/// `complete` is the server's alone to set.
Value setFirstTimeUser(Call& call) {
    Value& ftu = call.player().ftu;
    // Must be worked out before the next line overwrites the stored record that `ftu` refers to.
    // Once true it stays so: with `complete` stored as 1, a later call with step 0 still ends with
    // 1.
    const bool complete = ftu["complete"].truthy() || call.record(0)["step"].toInt() >= TUTORIAL_COMPLETE_STEP;
    ftu = call.record(0);
    // Overwrites whatever `complete` the game sent along.
    ftu.set("complete", complete ? 1 : 0);
    return true;
}

Value setLocale(Call& call) {
    // A longer text is cut, not refused.
    call.player().locale = utf8Prefix(call.text(0), MAX_LOCALE_LENGTH);
    return true;
}

} // namespace

void addPlayerCalls(CallTable& table) {
    table.add("getUser", getUser);
    table.add("getLightUser", getLightUser);
    table.add("changePseudo", changePseudo);
    table.add("setData", setData);
    table.add("setFirstTimeUser", setFirstTimeUser);
    table.add("setLocale", setLocale);
}

} // namespace server
