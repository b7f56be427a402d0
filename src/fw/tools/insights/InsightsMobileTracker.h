#pragma once

#include "fw/tools/insights/InsightsStore.h"
#include "fw/tools/insights/InsightsWebTracker.h"

namespace fw {

/// The tracker of phones and tablets. What it cannot post waits in a local store, and leaves in batches whenever the
/// collector answers again.
class InsightsMobileTracker : public InsightsWebTracker {
public:
    /// Without a user id, the device's id serves.
    void initialize(int applicationID = -1, const std::string& userID = {}) override;

protected:
    void sendEvents() override;
    void onHttpStatusH(const Events& events, int status) override;

    /// Moves the queue into the store.
    void storeEvents();
    /// Begins a resend, unless one is under way.
    void checkForStoredEvents();

private:
    void onStoredEventsStatusH(const std::vector<std::int64_t>& rowIds, int status);
    void onStoredEventsCompleteH(const HttpResponse& response);

    std::optional<InsightsStore> _storage;
    bool _storedEventsChecking = false;
};

} // namespace fw
