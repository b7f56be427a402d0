/*
 * Keeps an ordered list of children and passes painting, hit tests, bounds and stage notices down
 * the tree. A child is held by reference here while its _parent points back without owning, so
 * adding and removing update both sides before their own notices go out. Listeners run in the
 * middle of these methods and may change the tree or let go of the container, hence the copies of
 * the list and the local references.
 */
#include "platform/display/Container.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// Children that someone else still holds live on, and must not point to a container that is gone.
Container::~Container() {
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

void Container::tearDown() {
    // Leaving the stage comes first, so that those who hear of it still find the subtree whole.
    removeFromParent();
    destroyChildren();
    Node::tearDown();
}

void Container::addChildAt(AnyNode child, int index) {
    const Ref<Node> node = refOf(child.pointer);
    if (!node)
        return;
    if (node->_parent == this) {
        setChildIndex(node, index);
        return;
    }
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == node.get())
            throw std::logic_error("A node cannot be added to itself or to one of its children.");
    }

    // A listener may drop the last other reference to this container; this one keeps it alive
    // until the method returns.
    const Ref<Object> alive = weak_from_this().lock();
    node->removeFromParent();
    if (node->_parent)
        return; // A listener has given it another home.
    // Clamped only now, since listeners to the removal may have changed the number of children.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), node);
    node->_parent = this;
    node->dispatchEvent(NodeEvent::ADDED);
    node->announceStage();
}

void Container::removeChild(AnyNode child) {
    removeChildAt(childIndex(child));
}

Ref<Node> Container::removeChildAt(int index) {
    const Ref<Node> node = childAt(index);
    if (node) {
        // The child is out of the list and has no parent before anyone hears of it; the local
        // reference keeps it alive through both notices.
        _children.erase(_children.begin() + index);
        node->_parent = nullptr;
        node->announceStage();
        node->dispatchEvent(NodeEvent::REMOVED);
    }
    return node;
}

void Container::removeChildren() {
    const Ref<Object> alive = weak_from_this().lock();
    // A listener may already have taken out a child that is in the copy; its index is then -1 and
    // nothing happens.
    for (const Ref<Node>& child : std::vector(_children))
        removeChild(child);
}

void Container::destroyChildren() {
    const Ref<Object> alive = weak_from_this().lock();
    for (const Ref<Node>& child : std::vector(_children.rbegin(), _children.rend())) {
        if (child->_parent != this)
            continue;
        child->destroy();
        // One that was added after it had been destroyed does not leave by itself.
        removeChild(child);
    }
}

Ref<Node> Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

Ref<Node> Container::firstNamed(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

int Container::childIndex(AnyNode child) const {
    const auto found = std::ranges::find(_children, child.pointer, &Ref<Node>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Container::setChildIndex(AnyNode child, int index) {
    const int oldIndex = childIndex(child);
    if (oldIndex < 0)
        return;
    Ref<Node> node = childAt(oldIndex);
    _children.erase(_children.begin() + oldIndex);
    // The index counts without the moved node: in A, B, C, moving A to 1 gives B, A, C.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(node));
}

void Container::swapChildren(AnyNode one, AnyNode other) {
    const int oneIndex = childIndex(one);
    const int otherIndex = childIndex(other);
    if (oneIndex >= 0 && otherIndex >= 0)
        std::iter_swap(_children.begin() + oneIndex, _children.begin() + otherIndex);
}

bool Container::contains(AnyNode node) const {
    const Node* ancestor = node.pointer;
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const Ref<Node>& child : _children) {
        // The child's own transform applies first, then the matrix from above.
        const Rect one = child->boundsUnder(child->transform().then(matrix));
        all = all ? all->united(one) : one;
    }
    return all.value_or(matrix.boundsOf({}));
}

void Container::render(Painter& painter) {
    for (const Ref<Node>& child : _children) {
        if (child->visible() && child->alpha() > 0 && child->transform().determinant() != 0)
            painter.paint(*child);
    }
}

Node* Container::hitTestContent(Point local) {
    // From the end of the list, because the last child is painted on top.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Matrix& transform = (*child)->transform();
        if (transform.determinant() == 0)
            continue;
        if (Node* hit = (*child)->hitTest(transform.inverted().apply(local)))
            return hit;
    }
    return nullptr;
}

void Container::announceStage() {
    // A subtree that has just left its stage still has one announced, so the news of leaving goes
    // on down.
    if (!stage() && _announcedStage.expired())
        return;
    Node::announceStage();
    for (const Ref<Node>& child : std::vector(_children))
        child->announceStage();
}

} // namespace platform
