#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Greets a seasoned player, once a run, with the lottery or else the inbox, when either has something waiting.
class CheckBeginningPopup : public SimpleCommand {
public:
    static inline bool DONE = false;

    void execute();
};

} // namespace game
