/*
 * Writes a value as AMF3 by walking it recursively: a marker, then a header where the type has
 * one, then the content. Strings and traits enter their tables in the order in which they are
 * written, which is how the reader numbers them, so any change to the order of writes must be made
 * on both sides. The tables hold views of the value's own text, and the value must therefore stay
 * unchanged until the walk ends.
 */
#include "platform/data/Amf3.h"
#include "platform/data/Amf3Format.h"
#include "platform/data/ByteStream.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform {
namespace {

using namespace amf3;

// Negative zero must go out as a double, since an integer would lose its sign. NaN fails the
// comparisons and ends up as a double as well.
bool fitsInteger(double number) {
    const bool negativeZero = number == 0 && std::signbit(number);
    return number >= MIN_INTEGER && number <= MAX_INTEGER && number == std::trunc(number) && !negativeZero;
}

/// Values have no identity, so only strings and traits are ever written as references.
class Writer {
public:
    explicit Writer(ByteWriter& out) : _out(out) {}

    void write(const Value& value) {
        switch (value.type()) {
        case Value::Type::Undefined:
            return writeMarker(Marker::Undefined);
        case Value::Type::Null:
            return writeMarker(Marker::Null);
        case Value::Type::Bool:
            return writeMarker(value.truthy() ? Marker::True : Marker::False);
        case Value::Type::Number:
            return writeNumber(value.toNumber());
        case Value::Type::Text:
            return writeText(asText(value.toBytes()));
        case Value::Type::Date:
            return writeDate(value.toNumber());
        case Value::Type::XmlText:
            return writeBlob(Marker::XmlText, value.toBytes());
        case Value::Type::ByteArray:
            return writeBlob(Marker::ByteArray, value.toBytes());
        case Value::Type::List:
            return writeList(value);
        case Value::Type::Record:
            return writeRecord(value);
        }
    }

private:
    /// The alias, then the names of the sealed members.
    using Traits = std::vector<std::string_view>;

    void writeMarker(Marker marker) { _out.write(static_cast<std::uint8_t>(marker)); }

    /// Seven bits a byte, high bit set while more follow; a fourth byte carries eight.
    void writeU29(std::size_t number) {
        // Lengths arrive here shifted left by one, with the low bit set, so a text or blob must
        // stay below 2^28 bytes.
        if (number >= INTEGER_RANGE)
            throw std::length_error("A value is too large for AMF3");
        const bool fourBytes = number >= (1U << 21U);
        const unsigned lastBits = fourBytes ? 8 : 7;
        // Leading groups that are zero are left out, except in the four-byte form, whose length is
        // fixed. For 300 the shifts 21 and 14 give zero and are skipped, shift 7 writes 2 | 0x80 =
        // 0x82, and the last byte is 300 & 127 = 0x2C.
        for (unsigned shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (fourBytes || number >> shift != 0)
                _out.write(static_cast<std::uint8_t>(number >> shift | 0x80U));
        }
        _out.write(static_cast<std::uint8_t>(number & ((1U << lastBits) - 1)));
    }

    void writeNumber(double number) {
        if (!fitsInteger(number)) {
            writeMarker(Marker::Double);
            return _out.writeDouble(number);
        }
        writeMarker(Marker::Integer);
        // Negative numbers move to the upper half of the 29 bits: -1 becomes 536870911, and the
        // reader subtracts the range again.
        writeU29(static_cast<std::size_t>(number < 0 ? number + INTEGER_RANGE : number));
    }

    void writeString(std::string_view text) {
        if (!text.empty()) {
            // A new string gets the table's size before the insertion as its index. Member names,
            // aliases and text values share this one table. The empty string stays out of it, as
            // in the reader, or all later indexes would be off by one.
            const auto [entry, isNew] = _strings.try_emplace(text, _strings.size());
            if (!isNew)
                return writeU29(entry->second << 1U);
        }
        writeU29(text.size() << 1U | INLINE);
        _out.writeBytes(asBytes(text));
    }

    void writeText(std::string_view text) {
        writeMarker(Marker::String);
        writeString(text);
    }

    void writeDate(double milliseconds) {
        writeMarker(Marker::Date);
        // A date has no length, so its header is the inline bit alone.
        writeU29(INLINE);
        _out.writeDouble(milliseconds);
    }

    void writeBlob(Marker marker, ByteView bytes) {
        writeMarker(marker);
        writeU29(bytes.size() << 1U | INLINE);
        _out.writeBytes(bytes);
    }

    /// The empty name ends the run, so a member of that name cannot be written.
    void writeDynamicMembers(const Value& value) {
        for (const auto& [name, member] : value.members()) {
            if (name.empty())
                continue;
            writeString(name);
            write(member);
        }
        writeString({});
    }

    void writeList(const Value& list) {
        writeMarker(Marker::Array);
        // The header counts only the dense items; the named members are ended by the empty name
        // that follows them.
        writeU29(list.size() << 1U | INLINE);
        writeDynamicMembers(list);
        for (const Value& item : list.items()) {
            write(item);
        }
    }

    void writeTraits(const Traits& traits) {
        // Traits match only if the alias and all names agree in the same order, because the values
        // are written by position. A match at index 2 is written as 2 << 2 | 1 = 9, where the
        // clear second bit tells the reader to look in its table.
        if (const auto known = std::ranges::find(_traits, traits); known != _traits.end()) {
            return writeU29(static_cast<std::size_t>(known - _traits.begin()) << TRAITS_INDEX_SHIFT | INLINE);
        }
        _traits.push_back(traits);
        const bool anonymous = traits.front().empty();
        // The first entry is the alias and does not count as a member. An alias with three names
        // gives 3 << 4 | 2 | 1 = 51, an anonymous record 8 | 2 | 1 = 11.
        writeU29((traits.size() - 1) << SEALED_COUNT_SHIFT | (anonymous ? DYNAMIC : 0) | INLINE_TRAITS | INLINE);
        for (const std::string_view name : traits) {
            writeString(name);
        }
    }

    void writeRecord(const Value& record) {
        writeMarker(Marker::Object);
        Traits traits{record.alias()};
        if (record.alias().empty()) {
            writeTraits(traits);
            return writeDynamicMembers(record);
        }
        for (const Value::Member& member : record.members()) {
            traits.push_back(member.name);
        }
        writeTraits(traits);
        // Goes through the members in the same order as the names above, which is all that ties a
        // value to its name.
        for (const Value::Member& member : record.members()) {
            write(member.value);
        }
    }

    ByteWriter& _out;
    std::unordered_map<std::string_view, std::size_t> _strings;
    std::vector<Traits> _traits;
};

} // namespace

void writeAmf3(ByteWriter& out, const Value& value) {
    Writer(out).write(value);
}

Bytes encodeAmf3(const Value& value) {
    ByteWriter out(std::endian::big);
    writeAmf3(out, value);
    return out.take();
}

} // namespace platform
