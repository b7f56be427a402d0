/*
 * Fills the shared `ModelTutorial` with steps from XML and then moves its current position,
 * handing the step found there to the overlay. Steps must be loaded before they can be shown.
 */
#include "plugins/application/commands/tutorial/TutorialCommands.h"

#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/loggers/Log.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"

namespace game {

void appendSteps(ModelTutorial& tutorial, const Xml& script, bool idsFromAttribute) {
    int position = 0;
    for (const Xml& step : script.children("step")) {
        // The position counts within this script and restarts at 0 with each call.
        const int id = idsFromAttribute ? step.intAttribute("n") : position;
        tutorial.addStep(make<FTUStep>(id, step));
        ++position;
    }
}

void LoadFTUCommand::execute() {
    const Xml script = AssetsManager::ASSETS["descFTU"].xml;
    // A missing script is only logged; the loaded event is still sent, so start-up doesn't hang on
    // it.
    if (!script)
        Log::e("The tutorial's main script \"descFTU\" is missing", this);
    appendSteps(inject<ModelTutorial>(), script, false);
    dispatch(StartUpEvent::FTU_LOADED);
}

void DisplayTutorialCommand::display(int value, bool byId) {
    ModelTutorial& tutorial = inject<ModelTutorial>();
    if (byId)
        tutorial.currentStep = tutorial.getStepById(value);
    else if (value != 0)
        tutorial.currentStep = value;
    play(false);
}

void DisplayTutorialCommand::next() {
    inject<ModelTutorial>().nextStep();
}

void DisplayTutorialCommand::stepFinished() {
    // The position moves before playing, otherwise the finished step would be shown again.
    inject<ModelTutorial>().nextStep();
    play(true);
}

/// `always` hands over nothing when there is no step, which the overlay ignores.
void DisplayTutorialCommand::play(bool always) {
    MyUserModel& user = inject<MyUserModel>();
    const Ref<FTUStep> step = inject<ModelTutorial>().getCurrentStep();
    // Set before the event goes out; `SaveStepFTUCommand` clears it when it saves.
    if (step)
        user.inFTUStep = true;
    if (step || always)
        dispatch(TutorialEvent::PLAY_TUTORIAL, step, user.myUser);
}

} // namespace game
