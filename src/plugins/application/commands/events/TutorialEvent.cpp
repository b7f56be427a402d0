/*
 * Connects the tutorial's requests to the commands that carry them out; events such as
 * PLAY_TUTORIAL and POINT_SAVED get no command here.
 */
#include "plugins/application/commands/events/TutorialEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/session/AccountCommands.h"
#include "plugins/application/commands/tutorial/FTUGameCommand.h"
#include "plugins/application/commands/tutorial/ProgressCommands.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"

namespace game {

void TutorialEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LaunchPlayAnonymousCommand>(PLAY_ANONYMOUS);
    // Three events enter the same class by different methods: display receives an index and a
    // flag, the other two nothing.
    commandMap.mapEvent<DisplayTutorialCommand>(DISPLAY_TUTORIAL, &DisplayTutorialCommand::display);
    commandMap.mapEvent<DisplayTutorialCommand>(NEXT_TUTORIAL, &DisplayTutorialCommand::next);
    commandMap.mapEvent<DisplayTutorialCommand>(STEP_FINISHED, &DisplayTutorialCommand::stepFinished);
    commandMap.mapEvent<SaveStepFTUCommand>(SAVE_POINT);
    // init and next each receive a step's XML block, while placeCard receives a card placement.
    commandMap.mapEvent<FTUGameCommand>(INIT_FTU_GAME, &FTUGameCommand::init);
    commandMap.mapEvent<FTUGameCommand>(NEXT_FTU_GAME, &FTUGameCommand::next);
    commandMap.mapEvent<FTUGameCommand>(PLACE_CARD_FTU, &FTUGameCommand::placeCard);
}

} // namespace game
