#pragma once

#include <utility>

namespace platform {

/// Holds a process-wide object whose destructor never runs, so the order in which statics end cannot matter.
/// Use it as a function's static: `static NeverDestroyed<Registry> registry; return *registry;`
template <class T>
class NeverDestroyed {
public:
    template <class... Args>
    explicit NeverDestroyed(Args&&... args) : _value(std::forward<Args>(args)...) {}
    ~NeverDestroyed() {}

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    union {
        T _value;
    };
};

} // namespace platform
