#pragma once

#include "fw/tools/insights/InsightsPost.h"
#include "fw/tools/insights/InsightsTracker.h"
#include "platform/data/Result.h"

namespace platform {
struct HttpResponse;
}

namespace fw {

class Timekeeper;

/// The tracker of desktops and browsers: it queues events in memory and posts them, and a failed post is lost.
/// Until it is initialised, events only pile up.
class InsightsWebTracker : public Object, public IInsightsTracker {
public:
    void initialize(int applicationID = -1, const std::string& userID = {}) override;
    void trackEvent(int eventID, const Value& data = {}, std::int64_t timestamp = -1) override;

protected:
    using Events = std::vector<InsightsEvent>;

    /// The application id to use; nothing, after an error log, when there is none.
    std::optional<int> resolveApplicationId(int applicationID) const;
    /// Ends a successful initialisation.
    void start(InsightsSender sender);

    /// Posts the whole queue.
    virtual void sendEvents();
    /// Comes before the post's outcome, with the events it carried. The status is 0 when no answer came.
    virtual void onHttpStatusH(const Events& events, int status);

    /// Fails when the post cannot even be started.
    Status post(const InsightsPost& body, Callback<int> onStatus, Callback<HttpResponse> onDone) const;
    void logStatus(int status) const;

    bool _initialized = false;
    InsightsSender _sender;
    Events _events;

private:
    void onTickH();
    void onCompleteH(const HttpResponse& response);

    std::string _url;
    Ref<Timekeeper> _delayTimer;
    int _delayTicks = 0;
};

} // namespace fw
