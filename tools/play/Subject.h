// The application that a script plays.
#pragma once

namespace platform {
class Runtime;
}

namespace play {

class CommandTable;

class Subject {
public:
    virtual ~Subject() = default;

    /// Adds the commands that know about this application. It is called before `start`.
    virtual void addCommands(CommandTable&) {}

    /// Puts the application on the display, as its own `main` would. No frame passes before the script's first step.
    virtual void start(platform::Runtime& runtime) = 0;
    /// Called after the last step, while the data folder still exists.
    virtual void stop() {}
};

} // namespace play
