#pragma once

#include "platform/mvc/Actor.h"
#include "platform/mvc/Injector.h"

namespace platform {

class CommandMap;
class MediatorMap;

/// One module of the application: an event bus, an injector, and the maps that turn events into commands and views
/// into mediators. Modules reach each other over the one shared module bus.
class Context : public Object {
public:
    explicit Context(const Ref<Injector>& parentInjector = nullptr);
    ~Context() override;

    EventDispatcher& eventDispatcher() const { return *_bus; }
    Injector& injector() const { return *_injector; }
    CommandMap& commandMap() const { return *_commandMap; }
    MediatorMap& mediatorMap() const { return *_mediatorMap; }

    static EventDispatcher& moduleDispatcher();
    /// Binds events of the module bus to commands of this context.
    CommandMap& moduleCommandMap() const { return *_moduleCommandMap; }

    /// `make<T>()` for actors, which get this context before their `setUp()`.
    template <class T, class... Args>
    Ref<T> create(Args&&... args) {
        Ref<T> object = Factory::construct<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Actor, T>)
            attach(*object);
        Factory::setUp(*object);
        return object;
    }

    /// One `Implementation` for the whole context, created when a `T` is first injected. It may be any class.
    template <class T, class Implementation = T>
    void mapSingleton() {
        _injector->mapLazy<T>([context = this] {
            if constexpr (std::is_base_of_v<Object, Implementation>)
                return context->create<Implementation>();
            else
                return std::make_shared<Implementation>();
        });
    }

protected:
    /// Removes the mediators, ends every wait on the bus and lets go of the singletons.
    void tearDown() override;

private:
    void attach(Actor& actor);

    Ref<EventDispatcher> _bus;
    Ref<Injector> _injector;
    Ref<CommandMap> _commandMap;
    Ref<CommandMap> _moduleCommandMap;
    Ref<MediatorMap> _mediatorMap;
};

} // namespace platform
