// Contextual tips: reading them once, choosing one when a screen is ready, and recording one whose lesson has ended.
#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"

namespace game {

class PushInfo;

/// Reads the tips of "descPush" the first time, then says they are loaded.
class LoadPushInfosCommand : public SimpleCommand {
public:
    static constexpr const char* ASSET = "descPush";

    void execute();
};

/// Chooses the tip of a screen. A tip with a lesson starts it in the tutorial's overlay; a plain one is only counted.
class GetPushInfoCommand : public SimpleCommand {
public:
    void execute(const std::string& screen);

private:
    void startLesson(PushInfo& tip);
    void count(PushInfo& tip);
};

/// Marks a tip as done for good, once its lesson has reached its end.
class SaveEndPushCommand : public SimpleCommand {
public:
    void execute(const std::string& pushId);
};

} // namespace game
