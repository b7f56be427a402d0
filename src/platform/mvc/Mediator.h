#pragma once

#include "platform/mvc/Actor.h"

namespace platform {

/// Stands between one view and the bus for as long as the view is on stage. Its listeners end when it is removed.
class Mediator : public Actor {
protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

    Object& viewComponent() const { return *_view; }

private:
    friend class MediatorMap;
    Ref<Object> _view;
};

/// The mediator of a `View`.
template <class View>
class MediatorOf : public Mediator {
protected:
    View& view() const { return static_cast<View&>(viewComponent()); }
};

} // namespace platform
