#pragma once

#include "fw/tools/data/Stringifier.h"

#include <stdexcept>

namespace fw {

/// A misuse of the framework. Making one logs its message as an error, thrown or not.
class BFWError : public std::runtime_error {
public:
    explicit BFWError(const std::string& message);
};

/// Thrown by an operation that a derived class should have supplied: `throw BFWAbstractError(*this)`.
class BFWAbstractError : public std::logic_error {
public:
    explicit BFWAbstractError(const StringifierTarget& target);
};

} // namespace fw
