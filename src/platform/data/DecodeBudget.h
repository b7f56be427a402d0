// Bounds the memory and the work that one input may cost its decoder. Without it, a few bytes of references to
// references would unfold into gigabytes, or into millions of values that are each cheap but together cost a server
// its turn.
#pragma once

#include "platform/data/ByteStream.h"
#include "platform/data/Limits.h"
#include "platform/data/Value.h"

namespace platform {

/// What one input may unfold to: so much for each of its bytes, besides an allowance. The defaults are for what this
/// program wrote or asked for, such as answers, saves and archives.
struct DecodeBounds {
    /// Bytes of values and texts, including the copies that references make.
    std::size_t memory = std::size_t{32} << 20U;
    std::size_t memoryPerByte = 1;
    /// Values read and references followed. Every value and every reference of an input takes at least one byte of
    /// it, unless a reference leads to values that hold references themselves; honest writers never send those.
    std::size_t steps = 1024;
    std::size_t stepsPerKilobyte = 4096;
};

/// Every operation throws `MalformedData` once a bound is passed.
class DecodeBudget {
public:
    explicit DecodeBudget(std::size_t inputSize, const DecodeBounds& bounds = {})
        : _left(bounds.memory + bounds.memoryPerByte * inputSize),
          _stepsLeft(bounds.steps + bounds.stepsPerKilobyte * inputSize / KILOBYTE) {}

    void spend(std::size_t bytes) {
        if (bytes > _left)
            throw MalformedData("The data unfolds to too much");
        _left -= bytes;
    }

    /// Accounts for one more value, `depth` levels down.
    void spendOnValue(std::size_t depth) {
        if (depth > MAX_NESTING)
            throw MalformedData("The data is nested too deeply or contains itself");
        step();
        spend(sizeof(Value::Member));
    }

    /// Accounts for following one reference.
    void spendOnReference() { step(); }

    /// Sets a member, paying for the search among those already there.
    void addMember(Value& record, std::string_view name, Value value) {
        if (record.members().size() >= MAX_MEMBERS)
            throw MalformedData("A record has too many members");
        spend(name.size() + record.members().size());
        record.set(name, std::move(value));
    }

private:
    static constexpr std::size_t KILOBYTE = 1024;

    void step() {
        if (_stepsLeft == 0)
            throw MalformedData("The data unfolds to far more than its size");
        --_stepsLeft;
    }

    std::size_t _left;
    std::size_t _stepsLeft;
};

} // namespace platform
