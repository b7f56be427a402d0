#pragma once

#include "fw/Prelude.h"

namespace fw {

/// Carries analytics events to the collector.
class IInsightsTracker {
public:
    virtual ~IInsightsTracker() = default;

    /// -1 and the empty text stand for the framework's settings.
    virtual void initialize(int applicationID = -1, const std::string& userID = {}) = 0;
    virtual void trackEvent(int eventID, const Value& data = {}, std::int64_t timestamp = -1) = 0;
};

/// Holds the tracker in use. The game goes through `TrackerManager`.
class InsightsTracker {
public:
    /// The new tracker replaces the current one, even if it refuses to initialise.
    template <class TrackerClass>
    static void initialize(int applicationID = -1, const std::string& userID = {}) {
        current() = make<TrackerClass>();
        current()->initialize(applicationID, userID);
    }

    /// Does nothing without a tracker.
    static void trackEvent(int eventID, const Value& data = {}, std::int64_t timestamp = -1);

private:
    static Ref<IInsightsTracker>& current();
};

} // namespace fw
