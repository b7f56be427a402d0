// The commands that a script may use. The application under play adds its own:
//
//     commands.add({"autoplay [SECONDS]", "Plays the duel on screen", [](Player& player, const Step& step) { ... }});
#pragma once

#include "tools/play/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace play {

class Player;

struct ScriptCommand {
    /// The name, then a word for each argument: in brackets if it may be left out, ending in "..." if it may repeat.
    std::string usage;
    std::string help;
    std::function<void(Player&, const Step&)> run;
};

class CommandTable {
public:
    void add(ScriptCommand command) { _commands.push_back(std::move(command)); }

    /// The latest command of the step's name. Throws StepFailure when there is none, or the arguments do not fit.
    const ScriptCommand& commandFor(const Step& step) const;

    /// A line for each command.
    std::string help() const;

private:
    std::vector<ScriptCommand> _commands;
};

} // namespace play
