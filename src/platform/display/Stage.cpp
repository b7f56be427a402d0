#include "platform/display/Stage.h"

namespace platform {

void Stage::broadcastFrame(double seconds) {
    collectFrameListeners(*this);
    // Taken out of the member for the pass, and put back only for the sake of its memory.
    std::vector<Ref<Node>> listeners = std::move(_frameListeners);
    for (const Ref<Node>& node : listeners) {
        if (node->stage() == this)
            node->dispatchEvent(NodeEvent::ENTER_FRAME, seconds);
    }
    listeners.clear();
    _frameListeners = std::move(listeners);
}

void Stage::collectFrameListeners(Node& node) {
    if (node.hasEventListener(NodeEvent::ENTER_FRAME))
        _frameListeners.push_back(refOf(&node));
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Ref<Node>& child : container->children())
            collectFrameListeners(*child);
    }
}

} // namespace platform
