// What lives as long as the process (singletons, registries, clocks, loggers, tables) can be put back as it was at
// start, so that one process may start the game afresh several times. The test programs do so after every test.
#pragma once

#include <functional>
#include <new>

namespace platform {

class ProcessState {
public:
    /// Destroys every `ProcessWide` object, to be made afresh where it is next used, and gives every kept variable back
    /// its first value.
    static void restore();

    /// Runs `takeDown` first at each restore, while every object still stands: to end what may still act on them.
    static void beforeRestore(std::function<void()> takeDown);

    /// Gives these variables back, at each restore, the values that they hold now. Called at start by the file that
    /// defines them: `const bool kept = (ProcessState::keep(WIDTH, HEIGHT), true);`
    template <class... T>
    static void keep(T&... variables) {
        (keepOne(variables), ...);
    }

    /// One object of `ProcessWide`, as the restore sees it.
    class Member {
    public:
        /// Tears a shared object down while every other still stands, for what its tear-down still uses.
        virtual void takeDown() = 0;
        virtual void unmake() = 0;

    protected:
        ~Member() = default;
        /// Each time the object is made, so that the next restore destroys it, after those made later.
        void join();
    };

private:
    template <class T>
    static void keepOne(T& variable) {
        onRestore([&variable, first = variable] { variable = first; });
    }
    static void onRestore(std::function<void()> reset);
};

/// A process-wide object, used as a function's static: `static ProcessWide<Registry> registry; return *registry;`.
/// Its destructor never runs at exit, so the order in which statics end cannot matter. After a restore it is made
/// again, at the same address, where it is next used, as it was at start.
template <class T>
class ProcessWide final : private ProcessState::Member {
public:
    ProcessWide() : ProcessWide(nullptr) {}
    /// Makes the object with `make` each time, for objects made by a factory: `ProcessWide<Ref<X>>([] { ... })`.
    explicit ProcessWide(T (*make)()) : _make(make) { remake(); }
    ~ProcessWide() {}
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() {
        remake();
        return _value;
    }
    T* operator->() { return &**this; }

private:
    void takeDown() override {
        if constexpr (requires { _value->destroy(); }) {
            if (_made && _value)
                _value->destroy();
        }
    }

    void unmake() override {
        if (!_made)
            return;
        // What its destructor does may still use it.
        _value.~T();
        _made = false;
    }

    void remake() {
        if (_made)
            return;
        if (_make)
            new (&_value) T(_make());
        else
            new (&_value) T();
        _made = true;
        join();
    }

    T (*_make)();
    bool _made = false;
    union {
        T _value;
    };
};

} // namespace platform
