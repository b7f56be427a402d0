// Builds the atlas "application" once, after login.
#pragma once

#include "core/Prelude.h"
#include "fw/core/commands/SimpleCommand.h"

namespace core {

class LoadApplicationAtlas : public SimpleCommand {
public:
    void execute(const Callback<>& callBack);
};

} // namespace core
