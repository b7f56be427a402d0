/*
 * Gives views their two-step build, chainable display calls and null-checked child handling.
 * Callbacks registered by name live until tearDown clears them.
 */
#include "utils/views/BasicStView.h"

#include "fw/tools/loggers/Log.h"
#include "utils/ui/BasicStUI.h"

namespace utils {

BasicStView::BasicStView(std::string id) {
    setName(std::move(id));
}

void BasicStView::initialize() {
    _buildView();
    // Building may end in the view's own destruction, and behaviour must not be attached to a
    // destroyed view.
    if (!destroyed())
        _buildBehavior();
}

BasicStView& BasicStView::show() {
    setVisible(true);
    return *this;
}

BasicStView& BasicStView::hide() {
    setVisible(false);
    return *this;
}

BasicStView& BasicStView::move(double posX, double posY) {
    setPosition(posX, posY);
    return *this;
}

void BasicStView::addChild(AnyNode node) {
    if (isGiven(node, "addChild"))
        Container::addChild(node);
}

// Returns the node even when it was not removed. A node with another parent is left there and is
// not destroyed, whatever `dispose` says.
Ref<Node> BasicStView::removeChild(AnyNode node, bool dispose) {
    const Ref<Node> removed = refOf(node.pointer);
    if (isGiven(node, "removeChild") && removed->parent() == this) {
        removed->removeFromParent();
        if (dispose)
            removed->destroy();
    }
    return removed;
}

void BasicStView::tearDown() {
    SpriteRemovable::tearDown();
    // Lets go of the callbacks and their stored payloads, so that a later callEvent finds no name
    // to call.
    delegate.clear();
}

bool BasicStView::isGiven(AnyNode node, const std::string& method) const {
    if (!node.pointer)
        Log::e(misuseMessage(typeid(*this), "'" + method + "' dont le paramètre child est null"), this);
    return node.pointer != nullptr;
}

} // namespace utils
