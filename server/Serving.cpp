#include "server/Serving.h"

#include "platform/net/Socket.h"
#include "platform/time/Loop.h"

#include <csignal>

namespace server {
namespace {

/// Also how late a timer can be.
constexpr double LONGEST_SLEEP_SECONDS = 0.05;
constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM};

} // namespace

// The loop itself looks at the request between the things it serves, so that a busy turn does not delay the stop.
void serveUntilSignalled() {
    using platform::Loop;
    Loop::clearStopRequest();
    for (const int signal : STOP_SIGNALS)
        std::signal(signal, [](int) { Loop::requestStop(); });
    while (!Loop::stopRequested()) {
        // Frames that a busy client left for the next turn wait in the loop, not in the sockets; work on other
        // threads wakes the sleep when it is done.
        platform::waitForSockets(Loop::callsWaiting() ? 0 : LONGEST_SLEEP_SECONDS);
        Loop::poll();
    }
    for (const int signal : STOP_SIGNALS)
        std::signal(signal, SIG_DFL);
    Loop::clearStopRequest();
}

} // namespace server
