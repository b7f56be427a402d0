// Reading the tutorial's scripts and moving through their steps.
#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Xml;
}

namespace game {

class ModelTutorial;

/// Appends the steps of one script to the list: the main script's steps take their position as id, a lesson's its
/// attribute `n`.
void appendSteps(ModelTutorial& tutorial, const Xml& script, bool idsFromAttribute);

/// Reads the main script at start-up, then lets the start-up go on.
class LoadFTUCommand : public SimpleCommand {
public:
    void execute();
};

/// Moves the position through the steps and hands the step there to the overlay.
class DisplayTutorialCommand : public SimpleCommand {
public:
    /// A position, or with `byId` a step id; 0 without the flag keeps the position.
    void display(int value, bool byId);
    void next();
    void stepFinished();

private:
    void play(bool always);
};

} // namespace game
