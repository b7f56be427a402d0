/*
 * Turns a time, a curve name and a map of target values into one tween on a node, with two
 * ready-made slides along x.
 */
#include "utils/transitions/Transitions.h"

#include "platform/display/Node.h"
#include "platform/time/Clocks.h"

namespace utils {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double EXIT_X = -920;

// An unlisted name makes `at` throw std::out_of_range, so a misspelt property fails in `play`, not
// in `addProperty`.
const TweenProperty& propertyNamed(const std::string& name) {
    static const std::map<std::string, const TweenProperty*> properties{
        {"x", &prop::x},           {"y", &prop::y},           {"alpha", &prop::alpha},
        {"scaleX", &prop::scaleX}, {"scaleY", &prop::scaleY}, {"rotation", &prop::rotation},
    };
    return *properties.at(name);
}

} // namespace

void BasicTransition::play(Node& target, Callback<> onComplete) const {
    // An unknown curve name falls back to linear. All properties share this one tween, so they run
    // together and `onComplete` is handed over once.
    Tween& move = tween(target, _time).ease(easeByName(_transition).value_or(Ease::Linear));
    for (const auto& [name, value] : _properties)
        move.to(propertyNamed(name), value);
    move.onComplete(std::move(onComplete));
}

StartTransition::StartTransition() {
    BasicTransition::setTime(SLIDE_SECONDS);
    addProperty("x", 0);
}

EndTransition::EndTransition() {
    BasicTransition::setTime(SLIDE_SECONDS);
    addProperty("x", EXIT_X);
}

} // namespace utils
