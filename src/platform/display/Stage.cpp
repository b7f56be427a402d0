#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {
namespace {

/// The index of each ancestor below the root in its parent, from the root down: sorted, these give the tree's order,
/// parents first.
std::vector<int> placeInTree(Node& node) {
    std::vector<int> place;
    for (Node* step = &node; step->parent(); step = step->parent())
        place.push_back(step->parent()->childIndex(step));
    std::ranges::reverse(place);
    return place;
}

} // namespace

void Stage::broadcastFrame(double seconds) {
    collectFrameListeners();
    // Taken out of the member for the pass, and put back only for the sake of its memory.
    std::vector<Ref<Node>> listeners = std::move(_frameListeners);
    for (const Ref<Node>& node : listeners) {
        if (node->stage() == this)
            node->dispatchEvent(NodeEvent::ENTER_FRAME, seconds);
    }
    listeners.clear();
    _frameListeners = std::move(listeners);
}

void Stage::collectFrameListeners() {
    std::vector<std::pair<std::vector<int>, Node*>> found;
    for (Node* node : Node::mayHearFrames()) {
        if (node->stage() == this && node->hasEventListener(NodeEvent::ENTER_FRAME))
            found.emplace_back(placeInTree(*node), node);
    }
    std::ranges::sort(found);
    for (const auto& [place, node] : found)
        _frameListeners.push_back(refOf(node));
}

} // namespace platform
