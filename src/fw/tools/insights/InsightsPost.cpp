/*
 * Nests the events, in their given order, as records beside the sender's uid, did and aid; without
 * events the list is empty.
 */
#include "fw/tools/insights/InsightsPost.h"

#include "platform/data/Json.h"

namespace fw {

std::string InsightsPost::toJson() const {
    Value records = Value::list();
    for (const InsightsEvent& event : events)
        records.push(Value::record({{"eid", event.eid}, {"ev", event.ev}, {"ts", event.ts}}));
    return encodeJson(
        Value::record({{"uid", sender.uid}, {"did", sender.did}, {"aid", sender.aid}, {"events", records}}));
}

} // namespace fw
