// Writes or reads the fields of a duel message. A message lists its fields once, in `fields(Wire&)`, and the same list
// serves both directions:
//
//     socket->write(encodeMessage(PlaceCardMessage{seat, card->id, cell}));
//     if (const auto added = decodeMessage<CardAddedMessage>(frame.payload)) ...
#pragma once

#include "platform/data/ByteStream.h"
#include "rules/Frames.h"
#include "rules/SideCard.h"

#include <string>

namespace rules {

/// Numbers too large for their field are written as the nearest that fits.
class Wire {
public:
    /// A wire that writes.
    Wire() = default;
    /// A wire that reads.
    explicit Wire(platform::ByteView payload) : _in(std::in_place, payload, std::endian::little) {}

    Wire& int8(int& value);
    Wire& int16(int& value);
    Wire& uint16(int& value);
    Wire& int32(int& value);
    Wire& uint32(int& value);
    /// An unsigned 16-bit count of bytes, then UTF-8.
    Wire& text(std::string& text);
    /// 16 bytes, padded with zeros.
    Wire& roomText(std::string& text);
    /// Four signed 8-bit numbers.
    Wire& sides(SideNumbers& numbers);

    /// False once a field was missing or was a text that is not UTF-8. Bytes after the last field do no harm.
    bool good() const { return _good; }
    platform::ByteView written() const { return _out.bytes(); }

private:
    template <typename Field>
    Wire& number(int& value);
    bool has(std::size_t bytes);

    platform::ByteWriter _out{std::endian::little};
    std::optional<platform::ByteReader> _in;
    bool _good = true;
};

/// The whole frame.
template <typename Message>
platform::Bytes encodeMessage(Message message) {
    Wire wire;
    message.fields(wire);
    return writeFrame(Message::TYPE, wire.written());
}

/// Nothing for a malformed payload.
template <typename Message>
std::optional<Message> decodeMessage(platform::ByteView payload) {
    Message message;
    Wire wire(payload);
    message.fields(wire);
    return wire.good() ? std::optional(std::move(message)) : std::nullopt;
}

} // namespace rules
