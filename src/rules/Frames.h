// How duel messages are cut out of a TCP stream: a little-endian header of payload size (signed 16 bits), channel
// (signed 8 bits) and id (unsigned 16 bits), then the payload.
#pragma once

#include "platform/data/Bytes.h"

#include <optional>

namespace rules {

inline constexpr std::size_t FRAME_HEADER_SIZE = 5;
inline constexpr std::size_t MAX_PAYLOAD_SIZE = 32767;

struct MessageId {
    int channel = 0;
    int id = 0;

    bool operator==(const MessageId&) const = default;
};

struct Frame {
    MessageId type;
    platform::Bytes payload;
};

platform::Bytes writeHeader(std::size_t size, int channel, int id);

/// Header and payload. Empty, so that nothing is sent, for a payload too large for its header.
platform::Bytes writeFrame(MessageId type, platform::ByteView payload);

/// Puts frames together again, wherever the stream was split or joined.
class FrameReader {
public:
    explicit FrameReader(std::size_t maxPayloadSize = MAX_PAYLOAD_SIZE) : _maxPayloadSize(maxPayloadSize) {}

    void feed(platform::ByteView bytes);
    /// The next whole frame, if there is one.
    std::optional<Frame> next();

    /// A header gave an impossible size. Nothing after it can be framed, so the connection must go.
    bool broken() const { return _broken; }
    /// A header has been read and its payload is not whole yet.
    bool inFrame() const { return _unread.size() - _position >= FRAME_HEADER_SIZE; }

    /// Forgets what an earlier connection left unfinished.
    void reset() { *this = FrameReader(_maxPayloadSize); }

private:
    std::size_t _maxPayloadSize;
    platform::Bytes _unread;
    std::size_t _position = 0;
    bool _broken = false;
};

} // namespace rules
