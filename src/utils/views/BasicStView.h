// The base of views: a sprite that builds itself when its mediator says so, and calls the mediator by name.
#pragma once

#include "core/SpriteRemovable.h"
#include "utils/ui/NamedCallbacks.h"

namespace utils {

class BasicStView : public SpriteRemovable, public NamedCallbacks {
public:
    /// The id is the sprite's name.
    explicit BasicStView(std::string id);

    /// Runs `_buildView`, then `_buildBehavior`.
    virtual void initialize();

    virtual BasicStView& show();
    virtual BasicStView& hide();
    BasicStView& move(double posX, double posY);

    /// A null child is logged and ignored.
    template <class T>
    Ref<T> addChild(Ref<T> node) {
        addChild(AnyNode(node));
        return node;
    }
    void addChild(AnyNode node);
    Ref<Node> removeChild(AnyNode node, bool dispose = false);

    /// Stores a payload; throws for a name without callback.
    template <class... Args>
    void setEventArgs(const EventType<Args...>& eventName, const Exactly<Args>&... args) {
        delegate.setArgs(eventName, args...);
    }

protected:
    void tearDown() override;

    virtual void _buildView() {}
    virtual void _buildBehavior() {}

private:
    bool isGiven(AnyNode node, const std::string& method) const;
};

} // namespace utils
