#pragma once

#include "platform/events/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

/// Hands out shared models and services by type and, where one type has several, by name.
/// What an injector lacks it asks its parent for.
class Injector : public Object {
public:
    explicit Injector(const Ref<Injector>& parent = nullptr);
    ~Injector() override;

    void setParent(const Ref<Injector>& parent) { _parent = parent; }

    /// Name the type to map an object under one of its bases: `mapValue<IRemoteService>(service)`.
    template <class T>
    void mapValue(Ref<T> value, std::string_view name = {}) {
        map(typeid(T), name, std::move(value), nullptr);
    }

    /// `create` runs at the first request, and its result is kept.
    template <class T, class Create>
    void mapLazy(Create create, std::string_view name = {}) {
        map(typeid(T), name, nullptr, [create]() -> Ref<void> { return Ref<T>(create()); });
    }

    template <class T>
    void unmap(std::string_view name = {}) {
        unmap(typeid(T), name);
    }

    template <class T>
    bool hasMapping(std::string_view name = {}) const {
        return hasMapping(typeid(T), name);
    }

    /// Asking for what nobody mapped is a programming error and throws.
    template <class T>
    Ref<T> getInstance(std::string_view name = {}) {
        return std::static_pointer_cast<T>(resolve(typeid(T), name));
    }

    Ref<void> resolve(const std::type_info& type, std::string_view name);

protected:
    void tearDown() override;

private:
    struct Mapping {
        const std::type_info* type;
        std::string name;
        Ref<void> value;
        std::function<Ref<void>()> create;
    };

    void map(const std::type_info& type, std::string_view name, Ref<void> value, std::function<Ref<void>()> create);
    void unmap(const std::type_info& type, std::string_view name);
    bool hasMapping(const std::type_info& type, std::string_view name) const;
    Ref<Mapping> find(const std::type_info& type, std::string_view name) const;

    Weak<Injector> _parent;
    std::vector<Ref<Mapping>> _mappings;
};

} // namespace platform
