/*
 * Decodes AMF3 by recursive descent. Each value starts with a marker; simple ones follow directly,
 * while the complex ones carry a header that either announces content or points back to an earlier
 * object. Strings, objects and traits each have a table that fills in the order of the input, and
 * later references count on exactly that order. Every value and reference is charged to the
 * budget, which also limits the depth, and broken input leaves by way of MalformedData.
 */
#include "platform/data/Amf3.h"
#include "platform/data/Amf3Format.h"
#include "platform/data/ByteStream.h"
#include "platform/data/DecodeBudget.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

using namespace amf3;

/// The object table holds places in the input rather than values: a reference reads its place again. Nothing is
/// copied for references that never come, and an object that contains itself runs into the nesting limit.
class Reader {
public:
    Reader(ByteReader& in, DecodeBudget& budget) : _in(in), _budget(budget) {}

    Value read(std::size_t depth) {
        _budget.spendOnValue(depth);
        // Copied before the marker is consumed, so that a later reference can start over from the
        // marker itself.
        const ByteReader start = _in;
        const auto marker = static_cast<Marker>(_in.read<std::uint8_t>());
        switch (marker) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return nullptr;
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Integer:
            return readInteger();
        case Marker::Double:
            return _in.readDouble();
        case Marker::String:
            return readString();
        default:
            break;
        }
        // Every remaining type begins with such a header. An unknown marker gets this far too and
        // is turned down in readComplex.
        const std::uint32_t header = readU29();
        if (!(header & INLINE))
            return readAgain(entry(_objects, header >> 1U), depth);
        // Must come before the content is read: an object takes its index ahead of the objects
        // inside it, and a reference to an object still being read has to find its entry.
        remember(_objects, start);
        return readComplex(marker, header, depth);
    }

private:
    struct Traits {
        std::string_view alias;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
    };

    template <typename Entry>
    static const Entry& entry(const std::deque<Entry>& table, std::size_t index) {
        if (index >= table.size())
            throw MalformedData("An AMF3 reference leads nowhere");
        return table[index];
    }

    // During a second reading the entries are in the table already. Adding them again would shift
    // the index of everything that follows in the input.
    template <typename Entry>
    void remember(std::deque<Entry>& table, const Entry& added) const {
        if (!_rereading)
            table.push_back(added);
    }

    // Jumps the shared reader to the remembered place, reads one value there and returns to just
    // behind the reference. The old flag is put back rather than cleared, because a second reading
    // may itself meet references. The depth carries on from the reference, so a cycle grows deeper
    // with each round until the budget stops it.
    Value readAgain(ByteReader place, std::size_t depth) {
        _budget.spendOnReference();
        const ByteReader resume = std::exchange(_in, place);
        const bool wasRereading = std::exchange(_rereading, true);
        Value value = read(depth);
        _rereading = wasRereading;
        _in = resume;
        return value;
    }

    Value readComplex(Marker marker, std::uint32_t header, std::size_t depth) {
        switch (marker) {
        case Marker::Date:
            return Value::date(_in.readDouble());
        case Marker::LegacyXml:
        case Marker::XmlText:
            return Value::xml(std::string(asText(readBlob(header))));
        case Marker::ByteArray:
            return Value::bytes(toBytes(asText(readBlob(header))));
        case Marker::Array:
            return readArray(header >> 1U, depth);
        case Marker::Object:
            return readObject(readTraits(header), depth);
        default:
            throw MalformedData("Unknown AMF3 type");
        }
    }

    // Three bytes give seven bits each and a fourth gives all eight, 29 in total. The bytes 0x82
    // 0x2C give 2 * 128 + 44 = 300.
    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int index = 0; index < 3; ++index) {
            const auto byte = _in.read<std::uint8_t>();
            number = number << 7U | (byte & 0x7FU);
            if (byte < 0x80U)
                return number;
        }
        return number << 8U | _in.read<std::uint8_t>();
    }

    std::int32_t readInteger() {
        const auto number = static_cast<std::int32_t>(readU29());
        // The upper half of the range stands for negative numbers: 536870911 - 536870912 is -1.
        return number > MAX_INTEGER ? number - INTEGER_RANGE : number;
    }

    ByteView readBlob(std::uint32_t header) {
        // The length is checked against the input here, before anything is copied or charged.
        const ByteView bytes = _in.readBytes(header >> 1U);
        _budget.spend(bytes.size());
        return bytes;
    }

    // Returns a view into the input, as the tables hold, so the input has to outlive the reader.
    // Empty strings take no index; the writer follows the same rule.
    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (header & INLINE) {
            const std::string_view text = asText(readBlob(header));
            if (!text.empty())
                remember(_strings, text);
            return text;
        }
        const std::string_view known = entry(_strings, header >> 1U);
        _budget.spendOnReference();
        _budget.spend(known.size());
        return known;
    }

    void readDynamicMembers(Value& owner, std::size_t depth) {
        for (std::string_view name = readString(); !name.empty(); name = readString()) {
            _budget.addMember(owner, name, read(depth + 1));
        }
    }

    Value readArray(std::size_t denseCount, std::size_t depth) {
        Value list = Value::list();
        // The named members stand before the dense items, although the count of the items came
        // first, in the header.
        readDynamicMembers(list, depth);
        // Nothing is reserved for the claimed count, so an inflated one merely runs into the end
        // of the data or of the budget.
        while (list.size() < denseCount) {
            list.push(read(depth + 1));
        }
        return list;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS)) {
            _budget.spendOnReference();
            return entry(_traits, header >> TRAITS_INDEX_SHIFT);
        }
        if (header & EXTERNALIZABLE)
            throw MalformedData("An AMF3 class has a private format");
        // The bits above the flags count the sealed names. A header of 51 is 3 << 4 with both
        // inline bits set: three sealed names and no dynamic members.
        const std::size_t sealedCount = header >> SEALED_COUNT_SHIFT;
        if (sealedCount > MAX_MEMBERS)
            throw MalformedData("An AMF3 class has too many members");

        Traits traits{readString(), {}, (header & DYNAMIC) != 0};
        while (traits.sealed.size() < sealedCount) {
            traits.sealed.push_back(readString());
        }
        remember(_traits, traits);
        return traits;
    }

    Value readObject(const Traits& traits, std::size_t depth) {
        _budget.spend(traits.alias.size());
        Value record = Value::record({}, std::string(traits.alias));
        // Sealed values come without names, in the order of the traits; dynamic members follow
        // with a name each.
        for (const std::string_view name : traits.sealed) {
            _budget.addMember(record, name, read(depth + 1));
        }
        if (traits.dynamic)
            readDynamicMembers(record, depth);
        return record;
    }

    ByteReader& _in;
    DecodeBudget& _budget;
    std::deque<std::string_view> _strings;
    std::deque<ByteReader> _objects;
    std::deque<Traits> _traits;
    bool _rereading = false;
};

} // namespace

Value readAmf3(ByteReader& in, DecodeBudget& budget) {
    // A new Reader for each call keeps the tables from reaching into the next value of the stream.
    return Reader(in, budget).read(0);
}

Result<Value> decodeAmf3(ByteView bytes) {
    ByteReader in(bytes, std::endian::big);
    DecodeBudget budget(bytes.size());
    return tryDecode([&] { return readAmf3(in, budget); });
}

} // namespace platform
