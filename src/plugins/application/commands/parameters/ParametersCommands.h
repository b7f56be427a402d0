// The device's settings, and their effect on the sound.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/model/vo/ParametersVO.h"

namespace game {

class GetParameters : public CallBackCommand {
public:
    void execute(const Callback<ParametersVO>& callBackFct);
};

class SetParameters : public Command {
public:
    void execute(const ParametersVO& parameters);
};

/// Mutes or opens the two channels, as the settings and the application's state say, and keeps the music going.
class SoundsUpdateCommand : public Command {
public:
    void execute(bool active);
};

} // namespace game
