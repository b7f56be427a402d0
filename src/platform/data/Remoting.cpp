/*
 * Packs remote calls or answers into one big-endian envelope and reads such envelopes back.
 * Writing puts each value in a buffer of its own first, because its byte length goes in front of
 * it. Reading runs through one `PacketReader`, whose position and decoding budget are shared by
 * all headers and messages of the packet. The reader either decodes the values or skips them by
 * their lengths, and it reports bad input by throwing, which is why both decoding functions run it
 * inside `tryDecode`.
 */
#include "platform/data/Remoting.h"

#include "platform/data/Amf3.h"
#include "platform/data/ByteStream.h"
#include "platform/data/DecodeBudget.h"

namespace platform {
namespace {

constexpr std::uint16_t VERSION = 3;

// The byte in front of each AMF0 value that names its type. `ObjectEnd` is no value: it closes a
// record after an empty name.
enum class Amf0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11
};

void writeValue(ByteWriter& out, const Value& value) {
    // The envelope itself is AMF0, so this marker has to precede every AMF3 value, each argument
    // of a call included.
    out.write(static_cast<std::uint8_t>(Amf0::SwitchToAmf3));
    writeAmf3(out, value);
}

// A call with no arguments still gets the marker and a 32-bit zero, five bytes in all: 0A 00 00 00
// 00.
void writeArguments(ByteWriter& out, const Value& arguments) {
    out.write(static_cast<std::uint8_t>(Amf0::StrictArray));
    out.write(static_cast<std::uint32_t>(arguments.items().size()));
    for (const Value& argument : arguments.items()) {
        writeValue(out, argument);
    }
}

void writeWithLength(ByteWriter& out, const Value& value, void (*write)(ByteWriter&, const Value&)) {
    ByteWriter content(std::endian::big);
    write(content, value);
    out.write(static_cast<std::uint32_t>(content.bytes().size()));
    out.writeBytes(content.bytes());
}

// Reads one packet from front to back; the position is not reset, so each packet needs a new
// reader.
class PacketReader {
public:
    PacketReader(ByteView bytes, const DecodeBounds& bounds, bool withValues)
        : _in(bytes, std::endian::big), _budget(bytes.size(), bounds), _withValues(withValues) {}

    RemotingPacket read() {
        const auto version = _in.read<std::uint16_t>();
        if (version != 0 && version != VERSION)
            throw MalformedData("Unknown remoting version");
        RemotingPacket packet;
        for (auto left = _in.read<std::uint16_t>(); left > 0; --left) {
            // The braces matter: they fix the order of the reads from left to right, which the
            // arguments of an ordinary call would not.
            packet.headers.push_back({_in.readShortText(), _in.read<bool>(), readContent()});
        }
        for (auto left = _in.read<std::uint16_t>(); left > 0; --left) {
            packet.messages.push_back({_in.readShortText(), _in.readShortText(), readContent()});
        }
        return packet;
    }

private:
    Value readContent() {
        // A sender may leave the length unknown, so the value alone decides.
        const auto length = _in.read<std::uint32_t>();
        if (_withValues)
            return readValue(0);
        // Without values the length is the sole way to the next header or message, so it has to be
        // true here.
        _in.readBytes(length);
        return {};
    }

    Value readValue(std::size_t depth) {
        // Spent before the type is looked at, so nested and empty values count against the budget
        // too.
        _budget.spendOnValue(depth);
        switch (static_cast<Amf0>(_in.read<std::uint8_t>())) {
        case Amf0::SwitchToAmf3:
            // The rest of this value is AMF3, drawn from the same input and the same budget;
            // afterwards AMF0 reading goes on behind it.
            return readAmf3(_in, _budget);
        case Amf0::Number:
            return _in.readDouble();
        case Amf0::Boolean:
            return _in.read<bool>();
        case Amf0::String:
            return _in.readShortText();
        case Amf0::LongString:
            return _in.readText(_in.read<std::uint32_t>());
        case Amf0::XmlDocument:
            return Value::xml(_in.readText(_in.read<std::uint32_t>()));
        case Amf0::Null:
            return nullptr;
        case Amf0::Undefined:
            return {};
        case Amf0::Date:
            return readDate();
        case Amf0::StrictArray:
            return readList(depth);
        case Amf0::Object:
            return readRecord({}, depth);
        case Amf0::TypedObject:
            return readRecord(_in.readShortText(), depth);
        case Amf0::EcmaArray:
            // The array's count is read to get past it and then dropped, since the entries end the
            // way an object's do.
            _in.read<std::uint32_t>();
            return readRecord({}, depth);
        default:
            throw MalformedData("Unknown AMF0 type");
        }
    }

    Value readDate() {
        const double milliseconds = _in.readDouble();
        _in.read<std::int16_t>(); // The time zone, which the format reserves.
        return Value::date(milliseconds);
    }

    Value readList(std::size_t depth) {
        Value list = Value::list();
        // No space is set aside for the claimed count; the list grows as items are really read.
        for (auto left = _in.read<std::uint32_t>(); left > 0; --left) {
            list.push(readValue(depth + 1));
        }
        return list;
    }

    Value readRecord(std::string alias, std::size_t depth) {
        Value record = Value::record({}, std::move(alias));
        // An empty name ends the members, and the end marker must follow it. An object {a: true}
        // is 03, 00 01 61, 01 01, 00 00, 09.
        for (std::string name = _in.readShortText(); !name.empty(); name = _in.readShortText()) {
            _budget.addMember(record, name, readValue(depth + 1));
        }
        if (static_cast<Amf0>(_in.read<std::uint8_t>()) != Amf0::ObjectEnd)
            throw MalformedData("Bad AMF0 object end");
        return record;
    }

    ByteReader _in;
    DecodeBudget _budget;
    bool _withValues;
};

} // namespace

Bytes encodeRemoting(const RemotingPacket& packet) {
    ByteWriter out(std::endian::big);
    out.write(VERSION);
    out.write(static_cast<std::uint16_t>(packet.headers.size()));
    for (const RemotingHeader& header : packet.headers) {
        out.writeShortText(header.name);
        out.write(header.mustUnderstand);
        writeWithLength(out, header.value, writeValue);
    }
    out.write(static_cast<std::uint16_t>(packet.messages.size()));
    for (const RemotingMessage& message : packet.messages) {
        out.writeShortText(message.target);
        out.writeShortText(message.response);
        writeWithLength(out, message.body,
                        message.response == RemotingMessage::NO_RESPONSE ? writeValue : writeArguments);
    }
    return out.take();
}

Result<RemotingPacket> decodeRemoting(ByteView bytes, const DecodeBounds& bounds) {
    return tryDecode([bytes, &bounds] { return PacketReader(bytes, bounds, true).read(); });
}

// The default bounds are enough here, as no value is decoded and the budget is not drawn on.
Result<RemotingPacket> decodeRemotingOutline(ByteView bytes) {
    return tryDecode([bytes] { return PacketReader(bytes, {}, false).read(); });
}

} // namespace platform
