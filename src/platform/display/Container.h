// A node that holds others, the first at the back. All its notices are synchronous, and listeners may change the tree.
#pragma once

#include "platform/display/Node.h"

#include <string_view>
#include <vector>

namespace platform {

class Container : public Node {
public:
    ~Container() override;

    /// Puts the child on top and returns it. It leaves its old parent, keeping its x and y. Null is ignored.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChild(AnyNode child) { addChildAt(child, numChildren()); }
    /// An index beyond either end means that end. Throws std::logic_error rather than make a node its own ancestor.
    void addChildAt(AnyNode child, int index);

    /// Does nothing for a node that is not a child.
    void removeChild(AnyNode child);
    Ref<Node> removeChildAt(int index);
    void removeChildren();
    /// Last child first.
    void destroyChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy it before a loop that may change the tree.
    const std::vector<Ref<Node>>& children() const { return _children; }
    /// Null when there is none.
    Ref<Node> childAt(int index) const;
    /// The first of that name; null when there is none, or when it is no `T`.
    template <class T = Node>
    Ref<T> childByName(std::string_view name) const {
        return as<T>(firstNamed(name));
    }
    /// -1 for a node that is not a child.
    int childIndex(AnyNode child) const;
    void setChildIndex(AnyNode child, int index);
    void swapChildren(AnyNode one, AnyNode other);
    /// True for the container itself and for any node below it.
    bool contains(AnyNode node) const;

    Rect localBounds() const override { return boundsUnder({}); }
    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    Container() = default;

    void tearDown() override;
    void render(Painter& painter) override;
    Node* hitTestContent(Point local) override;

private:
    void announceStage() override;
    Ref<Node> firstNamed(std::string_view name) const;

    std::vector<Ref<Node>> _children;
};

} // namespace platform
