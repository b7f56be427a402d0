#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Reads the card definitions, once, at start-up.
class LoadCardsCommand : public Command {
public:
    void execute();

private:
    void onLoaded();
};

} // namespace game
