// One run of the application, from its launch to its exit, under the steps of a script.
#pragma once

#include "platform/device/LaunchOptions.h"
#include "tools/play/Script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace play {

class CommandTable;
class Subject;

struct Run {
    /// For messages.
    std::string scriptName;
    std::vector<Step> steps;
    platform::LaunchOptions options;
    std::uint64_t seed = 0;
    /// The simulated time that has passed since the data folder's last run.
    double secondsAway = 0;
    /// Prints each step as it starts.
    bool isVerbose = false;

    /// False, with the reasons on standard error, when a step failed or the game reported a problem.
    bool play(Subject& subject, const CommandTable& commands) const;
};

/// Writes "script:line: step", and the reason under it, to standard error.
void printFailure(const std::string& scriptName, const Step& step, const std::string& reason);

} // namespace play
