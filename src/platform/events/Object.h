#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

class Object;

/// A method, or a lambda whose first parameter is the owner, tied to that owner. It converts to any `Callback` that
/// it can serve.
template <class Function, class... Bound>
struct OwnedCall {
    Object* owner;
    Function function;
    std::tuple<Bound...> bound;
};

/// The base of everything that is shared: nodes, widgets, commands, models. Objects come from `make<T>()`.
///
/// `destroy()` ends an object's working life, while its memory goes with the last reference. An object may therefore
/// be destroyed from inside one of its own callbacks.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `tearDown()`, once however often it is called. From then on this object's callbacks are dropped, and so
    /// are the tweens that move it.
    void destroy();
    bool destroyed() const { return _destroyed; }

    /// True for commands: whatever they wait for keeps them alive.
    virtual bool keptAliveByCallbacks() const { return false; }

protected:
    /// The second half of construction, where virtual calls, `callback()` and `refOf(this)` work.
    /// An override calls its base first.
    virtual void setUp() {}
    /// An override calls its base last.
    virtual void tearDown() {}

    /// A callback owned by this object:
    ///
    ///     callback(&Hand::onCardDropped)            // the method takes the payload, or only its first values
    ///     callback(&Hand::onSlotTouched, slot)      // bound values come before the payload
    ///     callback([slot](Hand& self) { ... })      // a lambda receives its owner and never captures `this`
    template <class Function, class... Bound>
    OwnedCall<Function, Bound...> callback(Function function, Bound... bound) {
        return {this, std::move(function), {std::move(bound)...}};
    }

private:
    friend class Factory;
    bool _destroyed = false;
};

/// The one place where objects are allocated. A class with a private constructor befriends it.
class Factory {
public:
    template <class T, class... Args>
    static Ref<T> construct(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        return Ref<T>(adopt(object), object);
    }
    static void setUp(Object& object) { object.setUp(); }

private:
    static Ref<Object> adopt(Object* object);
};

/// Constructs a `T`, then runs its `setUp()`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object = Factory::construct<T>(std::forward<Args>(args)...);
    Factory::setUp(*object);
    return object;
}

/// A strong reference from a plain pointer, usually `this`. Null stays null.
template <class T>
Ref<T> refOf(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// The same object as a `T`, or null when it is none.
template <class T, class From>
Ref<T> as(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

/// Destroys what `object` refers to, if anything, and lets go of it.
template <class T>
void destroyAndReset(Ref<T>& object) {
    if (const Ref<T> last = std::exchange(object, nullptr))
        last->destroy();
}

/// A callback owned by another object than the caller: `callbackOn(_hand, &Hand::open)`.
template <class T, class Function, class... Bound>
OwnedCall<Function, Bound...> callbackOn(const Ref<T>& owner, Function function, Bound... bound) {
    return {owner.get(), std::move(function), {std::move(bound)...}};
}

/// A parameter that takes an object however the caller holds it: by `Ref`, pointer or reference.
struct AnyObject {
    AnyObject(Object* object) : pointer(object) {}
    AnyObject(Object& object) : pointer(&object) {}
    template <class T>
    AnyObject(const Ref<T>& object) : pointer(object.get()) {}

    Object* pointer;
};

} // namespace platform
