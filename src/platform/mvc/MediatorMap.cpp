/*
 * Pairs views with mediators as a watched stage reports them entering and leaving. Creation looks
 * up the view's class, makes the mediator through the context and registers it; removal runs the
 * same steps backwards.
 */
#include "platform/mvc/MediatorMap.h"

#include "platform/mvc/ViewEvent.h"

#include <algorithm>

namespace platform {

MediatorMap::MediatorMap(Context& context) : _context(context) {}

void MediatorMap::watch(EventDispatcher& stage) {
    stage.addEventListener(ViewEvent::ENTERED, callback(&MediatorMap::createMediator));
    stage.addEventListener(ViewEvent::LEFT, callback(&MediatorMap::removeMediatorByView));
}

void MediatorMap::createMediator(Object& view) {
    // This is the dynamic type, so an object of a class derived from a mapped view finds no
    // mapping.
    const std::type_info& type = typeid(view);
    const auto mapping = std::ranges::find_if(_mappings, [&](const Mapping& each) { return *each.view == type; });
    if (mapping == _mappings.end() || retrieveMediator(view))
        return;
    const Ref<Mediator> mediator = mapping->create(_context);
    // `create` has already run the mediator's setup, so `onRegister()` is the first hook that can
    // use the view.
    mediator->_view = refOf(&view);
    _mediators.push_back(mediator);
    mediator->onRegister();
}

void MediatorMap::removeMediatorByView(Object& view) {
    const Ref<Mediator> mediator = retrieveMediator(view);
    if (!mediator)
        return;
    // Leaving the list first makes a repeated removal from within `onRemove()` do nothing, and the
    // local `Ref` keeps the mediator alive until `destroy()` returns.
    std::erase(_mediators, mediator);
    mediator->onRemove();
    mediator->destroy();
}

Ref<Mediator> MediatorMap::retrieveMediator(const Object& view) const {
    const auto found = std::ranges::find_if(_mediators, [&](const auto& each) { return each->_view.get() == &view; });
    return found == _mediators.end() ? nullptr : *found;
}

void MediatorMap::tearDown() {
    // Reads the list afresh each round, since `onRemove()` may remove other mediators too.
    while (!_mediators.empty())
        removeMediatorByView(*_mediators.back()->_view);
}

} // namespace platform
