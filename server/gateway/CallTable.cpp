/*
 * Builds the map from call names to handlers once, on first use, and runs calls from it. Features
 * register themselves through the table that they are handed.
 */
#include "server/gateway/CallTable.h"

#include "server/gateway/calls/Features.h"

namespace server {

// The features must use this reference and not instance(), whose table is still under construction
// here.
CallTable::CallTable() {
    add("getStaticData", getStaticData);

    addSessionCalls(*this);
    addSocialCalls(*this);
    addPlayerCalls(*this);
    addCollectionCalls(*this);
    addLaboratoryCalls(*this);
    addTradeCalls(*this);
    addShopCalls(*this);
    addEngagementCalls(*this);
    addMapCalls(*this);
    addBossCalls(*this);
}

const CallTable& CallTable::instance() {
    static const CallTable table;
    return table;
}

void CallTable::add(std::string_view name, Handler handler) {
    insert(name, {handler, true});
}

void CallTable::addPublic(std::string_view name, Handler handler) {
    insert(name, {handler, false});
}

void CallTable::insert(std::string_view name, Entry entry) {
    // emplace() keeps the first entry, so a name used twice would otherwise go unnoticed.
    if (!_entries.emplace(name, entry).second)
        throw std::logic_error("Two features answer " + std::string(name));
}

Value CallTable::run(std::string_view name, Call& call) const {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw Fault(Fault::UNKNOWN_CALL, "There is no call " + std::string(name));
    if (found->second.needsSession)
        call.player();
    return found->second.handler(call);
}

Value CallTable::getStaticData(Call& call) {
    Value answer = Value::record();
    // Handlers are plain functions without a table of their own, hence instance().
    for (const StaticData fill : instance()._staticData)
        fill(call, answer);
    return answer;
}

} // namespace server
