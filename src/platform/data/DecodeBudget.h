// Bounds the memory and the work that one input may cost its decoder. Without it, a few bytes of references to
// references would unfold into gigabytes.
#pragma once

#include "platform/data/ByteStream.h"
#include "platform/data/Limits.h"
#include "platform/data/Value.h"

namespace platform {

/// Every operation throws `MalformedData` once a bound is passed.
class DecodeBudget {
public:
    explicit DecodeBudget(std::size_t inputSize) : _left(ALLOWANCE + inputSize) {}

    void spend(std::size_t bytes) {
        if (bytes > _left)
            throw MalformedData("The data unfolds to too much");
        _left -= bytes;
    }

    /// Accounts for one more value, `depth` levels down.
    void spendOnValue(std::size_t depth) {
        if (depth > MAX_NESTING)
            throw MalformedData("The data is nested too deeply or contains itself");
        spend(sizeof(Value::Member));
    }

    /// Sets a member, paying for the search among those already there.
    void addMember(Value& record, std::string_view name, Value value) {
        if (record.members().size() >= MAX_MEMBERS)
            throw MalformedData("A record has too many members");
        spend(name.size() + record.members().size());
        record.set(name, std::move(value));
    }

private:
    static constexpr std::size_t ALLOWANCE = std::size_t{32} << 20U;

    std::size_t _left;
};

} // namespace platform
