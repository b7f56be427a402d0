#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/commands/events/NavigateEvent.h"

namespace game {

/// Moves challenge toasts through their queue, so that one at a time is on screen.
class NavigateCommand : public Command {
public:
    void add(const Ref<LittleNotification>& toast);
    void next();
    void removed(const Ref<LittleNotification>& toast);
    void close();

private:
    void relayAnswer(bool accepted, const Ref<LittleNotification>& toast);
};

} // namespace game
