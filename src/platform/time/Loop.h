#pragma once

#include "platform/events/Signal.h"

#include <functional>

namespace platform {

/// The one loop of the process. Whoever drives it (the window, a script, the server, a test) alternates `poll`, which
/// serves what has arrived, with `frame`, which moves time on.
class Loop {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Held while a request or a load is in flight. Simulated time stands still as long as one exists.
    class Busy {
    public:
        Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy();
    };

    /// Calls back on a later turn, never from inside this call.
    static void post(Callback<> call);
    /// The same from any thread. `call` is made, run and dropped on whichever thread, so it holds plain data only: no
    /// object, no callback. Wakes a loop that sleeps in `waitForSockets`.
    static void postFromAnyThread(std::function<void()> call);
    /// How `postFromAnyThread` wakes a sleeping loop; set by whoever puts the loop to sleep. Called on any thread.
    static void setWaker(std::function<void()> wake);

    /// Called on every turn, in the background too: sockets, transfers and the mixer look for news here.
    static Signal<>& pollers();
    /// Called once a frame, after the clocks, with the frame's length in seconds.
    static Signal<double>& enterFrame();

    /// One turn: posted calls, pollers, timers.
    static void poll();

    /// Asks whoever drives the loop to stop, and ends the turn in progress early: what it has not served waits for
    /// the next. Safe in a signal handler.
    static void requestStop();
    static bool stopRequested();
    /// For a loop that is driven again.
    static void clearStopRequest();
    /// True while a posted call waits or a `Busy` exists.
    static bool busy();
    /// True while a posted call waits: a loop that sleeps now would leave it waiting.
    static bool callsWaiting();
    /// Polls until nothing is in flight. Gives up, and returns false, after so many seconds of real time.
    static bool settle(double patience = 20);

    /// One frame: a simulated wall clock, the animation clocks, then `enterFrame`.
    static void frame(double seconds = FRAME_SECONDS);

    /// Runs `seconds` of simulated time as fast as it can, settling around each frame. It starts the simulation at
    /// the present date if nobody has.
    static void runFor(double seconds);
};

} // namespace platform
