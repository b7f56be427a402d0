#pragma once

#include "platform/events/Object.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>

namespace platform {

/// What every `Callback` is underneath, with the payload's types erased so that lists and clocks need no templates.
class AnyCallback {
public:
    using Arguments = const void* const*;

    /// False when empty, or when the owner has been destroyed or freed.
    explicit operator bool() const;
    bool ownedBy(const Object& owner) const { return _owner == &owner; }

    /// Equal for the same method of the same owner. A lambda, or a method with bound values, equals only its copies.
    bool sameAs(const AnyCallback& other) const;

    /// Does nothing when the callback is false. Owner and callback both outlive the call, whatever it does to them.
    void invoke(Arguments arguments) const;

    /// Gives an owner to a method from `Callback::unbound`.
    AnyCallback boundTo(Object& owner) const;
    /// A callback that passes its payload on untouched, whatever the types.
    static AnyCallback forwarding(Object& owner, std::function<void(Arguments)> function);

private:
    template <class...>
    friend class Callback;

    using Thunk = void (*)(const AnyCallback&, Arguments);
    void setOwner(Object* owner);

    Thunk _thunk = nullptr;
    Object* _owner = nullptr;
    void* _method[2] = {};
    std::shared_ptr<void> _state;
    Weak<Object> _watch;
    Ref<Object> _keep;
};

namespace detail {

/// The class that a method belongs to, or that a lambda takes as its first parameter.
template <class Function>
struct OwnerOf;
template <class Member, class Class>
struct OwnerOf<Member Class::*> {
    using Type = Class;
};
template <class Result, class Lambda, class Self, class... Rest>
Self* firstParameter(Result (Lambda::*)(Self&, Rest...) const);
template <class Function>
struct OwnerOf {
    using Type = std::remove_pointer_t<decltype(firstParameter(&Function::operator()))>;
};

template <class Function, class Self, class... Values>
auto call(Function& function, Self& self, Values&... values) -> decltype((self.*function)(values...)) {
    return (self.*function)(values...);
}
template <class Function, class... Values>
auto call(Function& function, Values&... values) -> decltype(function(values...)) {
    return function(values...);
}

/// Calls `function` with the leading values and then as much of the payload as it takes.
template <class... Payload>
struct Caller;
template <>
struct Caller<> {
    template <class Function, class... Leading>
    static constexpr bool takes = requires(Function& function, Leading&... leading) {
        call(function, leading...);
    };
    template <class Function, class... Leading>
    static constexpr bool takesMore = false;

    template <class Function, class... Leading>
    static void run(AnyCallback::Arguments, Function& function, Leading&... leading) {
        call(function, leading...);
    }
};
template <class First, class... Rest>
struct Caller<First, Rest...> {
    using Value = std::remove_reference_t<const First>;
    template <class Function, class... Leading>
    static constexpr bool takesMore = Caller<Rest...>::template takes<Function, Leading..., Value>;
    template <class Function, class... Leading>
    static constexpr bool takes = takesMore<Function, Leading...> || Caller<>::takes<Function, Leading...>;

    template <class Function, class... Leading>
    static void run(AnyCallback::Arguments arguments, Function& function, Leading&... leading) {
        if constexpr (takesMore<Function, Leading...>)
            Caller<Rest...>::run(arguments + 1, function, leading...,
                                 *static_cast<Value*>(const_cast<void*>(*arguments)));
        else
            call(function, leading...);
    }
};

} // namespace detail

/// Something to call later with a payload of `Args`; the receiver may leave out the last values.
///
/// It is made by `Object::callback()` and then names its owner: it is dropped once the owner is destroyed or freed,
/// and keeps the owner alive while it runs. A plain function, or a lambda that needs no owner, converts too.
/// Calling an empty or dropped callback does nothing. A payload is read-only unless it is declared as `T&`.
template <class... Args>
class Callback : public AnyCallback {
    using Caller = detail::Caller<Args...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function, class... Bound, class Owner = typename detail::OwnerOf<Function>::Type>
    requires(Caller::template takes<Function, Owner, Bound...>) Callback(OwnedCall<Function, Bound...> owned) {
        if (!owned.owner)
            return;
        assert(dynamic_cast<Owner*>(owned.owner));
        setOwner(owned.owner);
        if constexpr (std::is_member_function_pointer_v<Function> && sizeof...(Bound) == 0) {
            setMethod(owned.function);
        } else {
            _state = std::make_shared<OwnedCall<Function, Bound...>>(std::move(owned));
            _thunk = &runOwned<Function, Owner, Bound...>;
        }
    }

    template <class Function>
    requires(!std::is_base_of_v<AnyCallback, Function> && Caller::template takes<Function>)
        Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>)
            _method[0] = reinterpret_cast<void*>(function);
        _state = std::make_shared<Function>(std::move(function));
        _thunk = &runFree<Function>;
    }

    /// A callback that wants no payload serves wherever one is offered.
    template <class Plain>
    requires(sizeof...(Args) > 0 && std::is_same_v<Plain, Callback<>>) Callback(const Plain& plain)
        : AnyCallback(plain) {}

    /// A method that still lacks its object; only `boundTo` can use it.
    template <class Method>
    requires(Caller::template takes<Method, typename detail::OwnerOf<Method>::Type>) static AnyCallback
        unbound(Method method) {
        Callback result;
        result.setMethod(method);
        return result;
    }

    void operator()(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        invoke(arguments);
    }

    bool operator==(const Callback& other) const { return sameAs(other); }

private:
    template <class Method>
    void setMethod(Method method) {
        static_assert(sizeof(Method) == sizeof(_method));
        std::memcpy(_method, &method, sizeof(Method));
        _thunk = &runMethod<Method, typename detail::OwnerOf<Method>::Type>;
    }

    template <class Method, class Owner>
    static void runMethod(const AnyCallback& any, Arguments arguments) {
        Method method;
        std::memcpy(&method, any._method, sizeof(Method));
        Caller::run(arguments, method, static_cast<Owner&>(*any._owner));
    }

    template <class Function, class Owner, class... Bound>
    static void runOwned(const AnyCallback& any, Arguments arguments) {
        auto& owned = *static_cast<OwnedCall<Function, Bound...>*>(any._state.get());
        auto& owner = static_cast<Owner&>(*any._owner);
        std::apply([&](Bound&... bound) { Caller::run(arguments, owned.function, owner, bound...); }, owned.bound);
    }

    template <class Function>
    static void runFree(const AnyCallback& any, Arguments arguments) {
        Caller::run(arguments, *static_cast<Function*>(any._state.get()));
    }
};

/// Keeps a parameter out of template deduction, so that the event type alone decides the payload.
template <class T>
using Exactly = std::type_identity_t<T>;

} // namespace platform
