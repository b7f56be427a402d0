#include "server/Serving.h"

#include "platform/net/Socket.h"
#include "platform/time/Loop.h"

#include <csignal>

namespace server {
namespace {

/// Also how late a timer can be.
constexpr double LONGEST_SLEEP_SECONDS = 0.05;
constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t stopRequested = 0;

} // namespace

void serveUntilSignalled() {
    stopRequested = 0;
    for (const int signal : STOP_SIGNALS)
        std::signal(signal, [](int) { stopRequested = 1; });
    while (stopRequested == 0) {
        platform::waitForSockets(LONGEST_SLEEP_SECONDS);
        platform::Loop::poll();
    }
    for (const int signal : STOP_SIGNALS)
        std::signal(signal, SIG_DFL);
}

} // namespace server
