// The player's progress through the tutorials, kept in the record's `ftu` and saved on the server.
#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

struct ParametersVO;

/// Answers the map's question whether the main tutorial is to be played, and from where.
class GetFTUStatusCommand : public AMFCommand {
public:
    void execute();

private:
    void onParameters(const ParametersVO&);
};

/// Records a save point: a new progress step, or a bonus number given as a word, an underscore and a number.
class SaveStepFTUCommand : public AMFCommand {
public:
    void execute(const std::string& value, bool force);

private:
    void onSaved();
};

} // namespace game
