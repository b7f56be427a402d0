#include "fw/tools/insights/InsightsTracker.h"

#include "platform/NeverDestroyed.h"

namespace fw {

void InsightsTracker::trackEvent(int eventID, const Value& data, std::int64_t timestamp) {
    if (current())
        current()->trackEvent(eventID, data, timestamp);
}

Ref<IInsightsTracker>& InsightsTracker::current() {
    static NeverDestroyed<Ref<IInsightsTracker>> tracker;
    return *tracker;
}

} // namespace fw
