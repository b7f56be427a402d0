#pragma once

#include "fw/Prelude.h"
#include "platform/mvc/Command.h"

namespace fw {

/// The base of commands that act and then announce the result on the bus. Its `dispatch` drops an event that has
/// neither a listener nor a mapped command, and returns false for it.
class SimpleCommand : public Command {
public:
    /// A derived command declares its own, taking the payload of its event.
    void execute() {}
};

} // namespace fw
