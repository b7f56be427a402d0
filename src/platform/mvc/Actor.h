#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

class Context;

/// An object that lives in a context: a command, a mediator, a model or a service. It talks over the context's bus
/// and gets its collaborators from the context's injector. Actors come from `Context::create`, and have their
/// context from `setUp()` on.
class Actor : public Object {
protected:
    Context& context() const;
    EventDispatcher& eventDispatcher() const;

    /// The context's model or service of that type: `inject<ModelGame>().reset()`.
    template <class T>
    T& inject() const {
        return *static_cast<T*>(resolve(typeid(T)));
    }

    /// Returns whether anybody listened; a mapped command counts.
    template <class... Args>
    bool dispatch(const EventType<Args...>& type, const Exactly<Args>&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        return eventDispatcher().dispatchAny(type, arguments);
    }

    /// `listen(GameLBEvent::UPDATE_SCORE, &GameMediator::onUpdateScore)`. Listening twice with one method does nothing.
    template <class... Args, class Function>
    void listen(const EventType<Args...>& type, Function function, int priority = 0) {
        eventDispatcher().addAny(type, Callback<Args...>(callback(std::move(function))), priority, false);
    }

    template <class... Args, class Function>
    void listenOnce(const EventType<Args...>& type, Function function) {
        eventDispatcher().addAny(type, Callback<Args...>(callback(std::move(function))), 0, true);
    }

    /// Ends this actor's listening to one type, or to every type.
    void unlisten(const AnyEventType& type);
    void unlistenAll();

    bool hasListener(const AnyEventType& type) const;

    /// Stops listening.
    void tearDown() override;

private:
    friend class Context;
    void* resolve(const std::type_info& type) const;

    Weak<Context> _context;
    Ref<EventDispatcher> _bus;
};

} // namespace platform
