/*
 * Forwards events to the one tracker held for the whole process, and drops them while none has
 * been set.
 */
#include "fw/tools/insights/InsightsTracker.h"

#include "platform/ProcessState.h"

namespace fw {

void InsightsTracker::trackEvent(int eventID, const Value& data, std::int64_t timestamp) {
    if (current())
        current()->trackEvent(eventID, data, timestamp);
}

Ref<IInsightsTracker>& InsightsTracker::current() {
    static platform::ProcessWide<Ref<IInsightsTracker>> tracker;
    return *tracker;
}

} // namespace fw
