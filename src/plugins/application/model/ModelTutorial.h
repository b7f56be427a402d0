#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/FTUStep.h"

namespace game {

/// The tutorial's one list of steps: the main script, then each lesson in the order its tip fired, and the
/// position of the step being played.
class ModelTutorial : public Actor {
public:
    static constexpr int NO_STEP = -1;

    void addStep(const Ref<FTUStep>& step) { _steps.push_back(step); }
    const FTUSteps& steps() const { return _steps; }

    int currentStep = 0;

    /// Null when there is no step at the position.
    Ref<FTUStep> getCurrentStep() const;
    /// The index of the first step with that id; 0, the main script's start, when none has it.
    int getStepById(int id) const;
    /// The index of the first step whose save point reads as that number, a missing or worded one as 0; -1 for none.
    int getStepSave(int savePoint) const;
    void nextStep() { ++currentStep; }
    Ref<FTUStep> getStep(int id) const;
    int getStepIndex(int id) const;

private:
    FTUSteps _steps;
};

} // namespace game
