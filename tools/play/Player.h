// The hands and the patience of a scripted run: it lets time pass and touches the screen. Commands are written with it.
// Whatever cannot be done throws StepFailure.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Object.h"

#include <functional>

namespace platform {
class Runtime;
}

namespace play {

class Journal;
class Target;

class Player {
public:
    /// How long a target may take to come within reach, in seconds of the game's time.
    static constexpr double PATIENCE = 10;

    /// Time is simulated if the wall clock is, and real otherwise.
    explicit Player(platform::Runtime& runtime);

    platform::Runtime& runtime() const { return _runtime; }
    Journal& journal() const { return *_journal; }
    /// Seconds of the game's time since the player was made.
    double elapsed() const;

    /// Every wait ends early when the game exits.
    void wait(double seconds);
    /// Looks before each frame. False when the time ran out.
    bool waitUntil(const std::function<bool()>& isDone, double seconds);
    /// Lets a long time pass quickly, in frames of a second each.
    void skip(double seconds);

    /// Waits until a finger can reach the target, and says where.
    platform::Point reach(const Target& target, double seconds = PATIENCE);
    /// Waits until the target is in sight, and says where.
    platform::Point locate(const Target& target, double seconds = PATIENCE);

    void tap(platform::Point spot);
    void tap(const Target& target) { tap(reach(target)); }
    /// The finger rests before it lifts, so nothing is thrown.
    void drag(platform::Point from, platform::Point to, double seconds = 0.4);

    void press(platform::Point spot);
    void slideTo(platform::Point spot, double seconds);
    void release();

private:
    void tick(double seconds);
    void settle();

    platform::Runtime& _runtime;
    platform::Ref<Journal> _journal;
    double _startTime;
    double _sinceFrame = 0;
    platform::Point _finger;
};

} // namespace play
