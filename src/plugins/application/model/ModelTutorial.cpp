/*
 * Finds tutorial steps by position, id or save point. The current step is an index into the list,
 * not a step id, so ids and save points have to be converted to an index first.
 */
#include "plugins/application/model/ModelTutorial.h"

#include "platform/data/Strings.h"

#include <algorithm>

namespace game {
namespace {

// A save point that is no number counts as 0, so a search for 0 finds such steps too.
int savedStepOf(const FTUStep& step) {
    return truncateToInt(parseNumber(step.savePoint).value_or(0));
}

} // namespace

Ref<FTUStep> ModelTutorial::getCurrentStep() const {
    if (currentStep < 0 || currentStep >= static_cast<int>(_steps.size()))
        return nullptr;
    return _steps[currentStep];
}

// Falls back to the first step for an unknown id; use getStepIndex where that difference matters.
int ModelTutorial::getStepById(int id) const {
    return std::max(getStepIndex(id), 0);
}

// When several steps share a save point, the first in the list wins.
int ModelTutorial::getStepSave(int savePoint) const {
    const auto found =
        std::ranges::find_if(_steps, [savePoint](const Ref<FTUStep>& step) { return savedStepOf(*step) == savePoint; });
    return found == _steps.end() ? NO_STEP : static_cast<int>(found - _steps.begin());
}

Ref<FTUStep> ModelTutorial::getStep(int id) const {
    const int index = getStepIndex(id);
    return index == NO_STEP ? nullptr : _steps[index];
}

int ModelTutorial::getStepIndex(int id) const {
    const auto found = std::ranges::find_if(_steps, [id](const Ref<FTUStep>& step) { return step->id() == id; });
    return found == _steps.end() ? NO_STEP : static_cast<int>(found - _steps.begin());
}

} // namespace game
