/*
 * Builds a module's bus, injector and maps, hands the context and bus to each actor it creates,
 * and takes the parts down in a fixed order.
 */
#include "platform/mvc/Context.h"

#include "platform/ProcessState.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/MediatorMap.h"

namespace platform {

// The command map receives `_bus`, so `_bus` must stay declared before it in the class.
Context::Context(const Ref<Injector>& parentInjector)
    : _bus(make<EventDispatcher>()), _injector(make<Injector>(parentInjector)),
      _commandMap(make<CommandMap>(*this, _bus)),
      _moduleCommandMap(make<CommandMap>(*this, refOf(&moduleDispatcher()))), _mediatorMap(make<MediatorMap>(*this)) {}

Context::~Context() {
    // A waiting command and the bus hold each other, and lazy singletons point back here.
    _bus->destroy();
    _injector->destroy();
}

EventDispatcher& Context::moduleDispatcher() {
    static ProcessWide<Ref<EventDispatcher>> bus([] { return make<EventDispatcher>(); });
    return **bus;
}

void Context::tearDown() {
    // Mediators go first, while the bus and the injector still serve their `onRemove()`.
    _mediatorMap->destroy();
    _commandMap->destroy();
    _moduleCommandMap->destroy();
    _bus->destroy();
    _injector->destroy();
}

void Context::attach(Actor& actor) {
    // This reference is weak, so an actor does not keep its context alive, though it does share
    // ownership of the bus.
    actor._context = refOf(this);
    actor._bus = _bus;
}

} // namespace platform
