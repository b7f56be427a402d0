#pragma once

#include "fw/Prelude.h"
#include "platform/ProcessState.h"

namespace fw {

/// The single entry for analytics events:
///
///     TrackerManager::getInstance().trackInsightsEID(InsightEventCodes::EARN_CARD,
///     InsightsEarnDatasBuilder::build(1));
///
/// Its first use builds the tracker that suits the device, so the application id and the device's properties must be
/// known by then.
class TrackerManager {
public:
    /// The user id handed to the tracker; made up on a desktop and in debug.
    static inline std::string USER_NID;
    /// Whether the manager logs its steps.
    static inline bool debug = false;

    static TrackerManager& getInstance();
    TrackerManager(const TrackerManager&) = delete;

    /// `data` is a record, or nothing. `timestamp` is in seconds, -1 for now. An id of 0 or less is dropped.
    void trackInsightsEID(int eventID, const Value& data = {}, std::int64_t timestamp = -1);

private:
    friend class platform::ProcessWide<TrackerManager>;
    TrackerManager();
};

} // namespace fw
