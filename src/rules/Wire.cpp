/*
 * Moves message fields to or from bytes, with one method for both directions: without a reader it
 * writes its argument, with one it overwrites it. Before a read, has checks that enough bytes
 * remain. The first failure stays, so later reads are skipped and their fields keep the values
 * they had. A message must therefore be judged by good() after its last field.
 */
#include "rules/Wire.h"

#include "platform/data/Strings.h"

#include <algorithm>
#include <limits>

namespace rules {
namespace {

constexpr std::size_t ROOM_TEXT_SIZE = 16;

template <typename Integer>
Integer nearest(std::int64_t number) {
    using Limits = std::numeric_limits<Integer>;
    // Clamping comes before the cast, so a number doesn't wrap: 200 as a signed byte becomes 127,
    // and -1 as an unsigned field becomes 0.
    return static_cast<Integer>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

} // namespace

bool Wire::has(std::size_t bytes) {
    _good = _good && _in->remaining() >= bytes;
    return _good;
}

template <typename Field>
Wire& Wire::number(int& value) {
    if (!_in) {
        _out.write(nearest<Field>(value));
    } else if (has(sizeof(Field))) {
        // Matters for unsigned 32-bit fields, whose upper half doesn't fit an int and is read as
        // 2147483647.
        value = nearest<int>(_in->read<Field>());
    }
    return *this;
}

Wire& Wire::int8(int& value) {
    return number<std::int8_t>(value);
}

Wire& Wire::int16(int& value) {
    return number<std::int16_t>(value);
}

Wire& Wire::uint16(int& value) {
    return number<std::uint16_t>(value);
}

Wire& Wire::int32(int& value) {
    return number<std::int32_t>(value);
}

Wire& Wire::uint32(int& value) {
    return number<std::uint32_t>(value);
}

Wire& Wire::text(std::string& text) {
    if (!_in) {
        _out.writeShortText(text);
    } else if (int size = 0; uint16(size).has(static_cast<std::size_t>(size))) {
        text = _in->readText(static_cast<std::size_t>(size));
        _good = platform::isValidUtf8(text);
    }
    return *this;
}

Wire& Wire::roomText(std::string& text) {
    if (!_in) {
        std::string padded = text;
        // Both pads and cuts: a longer text loses what follows its first 16 bytes.
        padded.resize(ROOM_TEXT_SIZE);
        _out.writeBytes(platform::asBytes(padded));
    } else if (has(ROOM_TEXT_SIZE)) {
        // Going through c_str() ends the text at its first zero and so drops the padding. A text
        // that fills all 16 bytes is kept whole.
        text = _in->readText(ROOM_TEXT_SIZE).c_str();
    }
    return *this;
}

Wire& Wire::sides(SideNumbers& numbers) {
    for (int& side : numbers) {
        int8(side);
    }
    return *this;
}

} // namespace rules
