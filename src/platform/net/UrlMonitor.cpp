/*
 * Polls a URL and reports when its availability changes. Each answer schedules the next check, so
 * the checks of a run do not overlap.
 */
#include "platform/net/UrlMonitor.h"

#include "platform/net/Http.h"
#include "platform/time/Timer.h"

#include <algorithm>

namespace platform {

UrlMonitor::UrlMonitor(std::string url, std::vector<int> acceptedStatuses, double pollSeconds, Callback<bool> onStatus)
    : _url(std::move(url)), _acceptedStatuses(std::move(acceptedStatuses)), _pollSeconds(pollSeconds),
      _onStatus(std::move(onStatus)) {}

void UrlMonitor::start() {
    if (!std::exchange(_running, true))
        check();
}

void UrlMonitor::stop() {
    _running = false;
    _available.reset();
    // An answer still on its way carries the old number, and `onAnswer` drops it even if `start`
    // has been called again.
    ++_run;
    destroyAndReset(_nextCheck);
}

void UrlMonitor::tearDown() {
    stop();
    _onStatus = nullptr;
    Object::tearDown();
}

void UrlMonitor::check() {
    sendHttp({.url = _url}, callback(&UrlMonitor::onAnswer, _run));
}

void UrlMonitor::onAnswer(int run, const HttpResponse& response) {
    if (run != _run)
        return;
    // Set before `_onStatus` runs, so that a `stop` made there cancels it.
    _nextCheck = Timer::after(_pollSeconds, callback(&UrlMonitor::check));
    const bool available = std::ranges::count(_acceptedStatuses, response.status) > 0;
    // An empty `_available` differs from both true and false, so the first answer is always passed
    // on.
    if (std::exchange(_available, available) != available)
        _onStatus(available);
}

} // namespace platform
