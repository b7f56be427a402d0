// What reading outside input gives: the thing asked for, or a sentence that says why not.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

struct Failure {
    std::string message;
};

/// Used like an optional: `if (auto xml = Xml::parse(text)) use(*xml); else warn(xml.error());`.
/// Taking the value of a failed result throws `std::runtime_error` with the failure's message.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.message)) {}

    explicit operator bool() const { return _value.has_value(); }
    const std::string& error() const { return _error; }

    T& operator*() & { return require(), *_value; }
    const T& operator*() const& { return require(), *_value; }
    T operator*() && { return require(), std::move(*_value); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T valueOr(T fallback) const& { return _value ? *_value : std::move(fallback); }
    T valueOr(T fallback) && { return _value ? std::move(*_value) : std::move(fallback); }

private:
    void require() const {
        if (!_value)
            throw std::runtime_error(_error);
    }

    std::optional<T> _value;
    std::string _error;
};

/// The result of a step that gives nothing back: `return Done{};` or `return Failure{"why"};`.
struct Done {};
using Status = Result<Done>;

} // namespace platform
