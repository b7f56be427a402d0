#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/Prelude.h"

namespace game {

class ApplicationGpu;

/// The game's start: settings, sounds, fonts, mediators, card definitions and tutorial scripts, then the way in.
class CmdApplicationInitialize : public Command {
public:
    void execute(const Ref<ApplicationGpu>& root);

private:
    void loadLocalData();
    void mapMediators(ApplicationGpu& root);
    void onCardsLoaded();
    void onTutorialLoaded();
    void chooseAccount();
};

} // namespace game
