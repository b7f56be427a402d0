#include "platform/ProcessState.h"

#include "platform/NeverDestroyed.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

struct Registry {
    /// The objects made since the last restore, in the order in which they were made: an object's constructor makes
    /// those that it depends on first.
    std::vector<ProcessState::Member*> members;
    std::vector<std::function<void()>> takeDowns;
    std::vector<std::function<void()>> resets;
};

Registry& registry() {
    static NeverDestroyed<Registry> instance;
    return *instance;
}

} // namespace

void ProcessState::restore() {
    Registry& state = registry();
    for (const auto& takeDown : state.takeDowns)
        takeDown();
    // A destructor may use an object already destroyed, which is then made again and destroyed in a later round.
    while (!state.members.empty()) {
        const std::vector<Member*> made = std::exchange(state.members, {});
        for (auto member = made.rbegin(); member != made.rend(); ++member)
            (*member)->takeDown();
        for (auto member = made.rbegin(); member != made.rend(); ++member)
            (*member)->unmake();
    }
    for (const auto& reset : state.resets)
        reset();
}

void ProcessState::Member::join() {
    registry().members.push_back(this);
}

void ProcessState::beforeRestore(std::function<void()> takeDown) {
    registry().takeDowns.push_back(std::move(takeDown));
}

void ProcessState::onRestore(std::function<void()> reset) {
    registry().resets.push_back(std::move(reset));
}

} // namespace platform
