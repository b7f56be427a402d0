#pragma once

#include "fw/Prelude.h"

namespace fw {

/// "fw::Ticker" for `typeid(fw::Ticker)`.
std::string qualifiedClassName(const std::type_info& type);

/// Any object, as a strategy sees it.
struct StringifierTarget {
    template <class T>
    StringifierTarget(const T& target) : type(typeid(target)), address(&target) {}

    const std::type_info& type;
    const void* address;
};

/// One way of turning an object into text.
class StringifierStrategy {
public:
    virtual ~StringifierStrategy() = default;
    virtual std::string stringify(const StringifierTarget& target) const = 0;
};

/// An object's text is the qualified name of its class.
class BasicStringifierStrategy final : public StringifierStrategy {
public:
    std::string stringify(const StringifierTarget& target) const override;
    std::string toString() const;
};

/// The one place that gives objects their text form for logs: `Stringifier::process(*this)`.
struct Stringifier {
    static Ref<StringifierStrategy> strategy;

    static std::string process(const StringifierTarget& target);
};

} // namespace fw
