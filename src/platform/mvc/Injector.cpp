/*
 * Looks up shared objects by type and name, first in its own list and then up the chain of
 * parents, so a local mapping hides a parent's. A lazy mapping holds a creator until its first
 * request, which swaps the creator for the value.
 */
#include "platform/mvc/Injector.h"

#include <stdexcept>

namespace platform {

Injector::Injector(const Ref<Injector>& parent) : _parent(parent) {}
Injector::~Injector() = default;

Ref<void> Injector::resolve(const std::type_info& type, std::string_view name) {
    // Holding the mapping by `Ref` keeps it valid if its creator maps or unmaps something and so
    // changes the list.
    if (const Ref<Mapping> mapping = find(type, name)) {
        // The creator is cleared before it runs, so one that asks for its own mapping finds
        // neither creator nor value and throws below instead of recursing without end.
        if (mapping->create)
            mapping->value = std::exchange(mapping->create, nullptr)();
        if (!mapping->value)
            throw std::logic_error(std::string("Injected while it is being created: ") + type.name());
        return mapping->value;
    }
    if (const Ref<Injector> parent = _parent.lock())
        return parent->resolve(type, name);
    throw std::logic_error(std::string("The injector has no mapping for ") + type.name());
}

void Injector::tearDown() {
    // Empties the list before the objects are released, so a destructor that calls back finds no
    // half-cleared mappings.
    const auto released = std::exchange(_mappings, {});
}

void Injector::map(const std::type_info& type, std::string_view name, Ref<void> value,
                   std::function<Ref<void>()> create) {
    unmap(type, name);
    _mappings.push_back(
        std::make_shared<Mapping>(Mapping{&type, std::string(name), std::move(value), std::move(create)}));
}

void Injector::unmap(const std::type_info& type, std::string_view name) {
    // Without a match `find` gives null, which equals no stored entry, so nothing is erased.
    std::erase(_mappings, find(type, name));
}

bool Injector::hasMapping(const std::type_info& type, std::string_view name) const {
    const Ref<Injector> parent = _parent.lock();
    return find(type, name) || (parent && parent->hasMapping(type, name));
}

Ref<Injector::Mapping> Injector::find(const std::type_info& type, std::string_view name) const {
    for (const Ref<Mapping>& mapping : _mappings)
        if (*mapping->type == type && mapping->name == name)
            return mapping;
    return nullptr;
}

} // namespace platform
