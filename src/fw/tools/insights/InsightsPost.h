// The wire form of analytics: what one post to the collector holds.
#pragma once

#include "fw/Prelude.h"

namespace fw {

struct InsightsEvent {
    int eid = 0;
    /// Undefined for an event without a payload.
    Value ev;
    /// Seconds since 1970.
    std::int64_t ts = 0;
};

/// Whose events they are.
struct InsightsSender {
    std::string uid;
    /// The kind of device: "1" iOS, "2" Android, "3" any other.
    std::string did;
    int aid = -1;

    bool operator==(const InsightsSender&) const = default;
};

struct InsightsPost {
    InsightsSender sender;
    std::vector<InsightsEvent> events;

    std::string toJson() const;
};

} // namespace fw
