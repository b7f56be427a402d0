// Tells whether a URL can be reached, by asking for it again and again.
#pragma once

#include "platform/events/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Timer;
struct HttpResponse;

class UrlMonitor : public Object {
public:
    /// `onStatus` gets the availability after the first check, and then at every change.
    UrlMonitor(std::string url, std::vector<int> acceptedStatuses, double pollSeconds, Callback<bool> onStatus);

    /// Makes the first check at once.
    void start();
    /// A check still in flight is forgotten.
    void stop();

    bool running() const { return _running; }
    /// What the last check found; false before the first, and while stopped.
    bool available() const { return _available.value_or(false); }

protected:
    void tearDown() override;

private:
    void check();
    void onAnswer(int run, const HttpResponse& response);

    std::string _url;
    std::vector<int> _acceptedStatuses;
    double _pollSeconds;
    Callback<bool> _onStatus;
    Ref<Timer> _nextCheck;
    std::optional<bool> _available;
    bool _running = false;
    /// Tells the answers of this run from those of one that was stopped.
    int _run = 0;
};

} // namespace platform
