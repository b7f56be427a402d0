/*
 * Joins a header and a payload into one frame, and cuts received bytes back into frames. The
 * reader holds one buffer and a position in it: feed appends, and next moves the position on only
 * once a whole frame is there. One feed may complete several frames, so next is to be called until
 * it returns nothing.
 */
#include "rules/Frames.h"

#include "platform/data/ByteStream.h"

namespace rules {

using namespace platform;

Bytes writeHeader(std::size_t size, int channel, int id) {
    ByteWriter out(std::endian::little);
    out.write(static_cast<std::int16_t>(size));
    out.write(static_cast<std::int8_t>(channel));
    out.write(static_cast<std::uint16_t>(id));
    return out.take();
}

Bytes writeFrame(MessageId type, ByteView payload) {
    if (payload.size() > MAX_PAYLOAD_SIZE)
        return {};
    Bytes frame = writeHeader(payload.size(), type.channel, type.id);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

void FrameReader::feed(ByteView bytes) {
    if (_broken)
        return;
    // Drops the frames already read in one go and sets the position back to 0, so that it still
    // points at the first unread byte.
    _unread.erase(_unread.begin(), _unread.begin() + static_cast<std::ptrdiff_t>(std::exchange(_position, 0)));
    _unread.insert(_unread.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::next() {
    if (!inFrame())
        return std::nullopt;
    ByteReader in(ByteView(_unread).subspan(_position), std::endian::little);
    // Read unsigned, a negative size is beyond every limit.
    const std::size_t size = in.read<std::uint16_t>();
    // Braces evaluate their members from left to right, so the channel is read before the id, as
    // the header lays them out.
    const MessageId type{in.read<std::int8_t>(), in.read<std::uint16_t>()};
    // The position stays on a bad header, so further calls of next reach the same verdict until
    // reset.
    _broken = size > _maxPayloadSize;
    if (_broken || in.remaining() < size)
        return std::nullopt;

    _position += FRAME_HEADER_SIZE + size;
    const ByteView payload = in.readBytes(size);
    return Frame{type, {payload.begin(), payload.end()}};
}

} // namespace rules
