// Fixed-width numbers and runs of bytes in either byte order: what the binary formats are written with.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

#include <bit>
#include <concepts>
#include <stdexcept>

namespace platform {

/// Unwinds a decoder from the place where its input stopped making sense. It never leaves one: see `tryDecode`.
class MalformedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a decoder and turns its `MalformedData` into a failure.
template <typename Decoder>
auto tryDecode(Decoder decode) -> Result<decltype(decode())> {
    try {
        return decode();
    } catch (const MalformedData& error) {
        return Failure{error.what()};
    }
}

class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : _order(order) {}

    template <std::integral Integer>
    void write(Integer number) {
        writeBits(static_cast<std::uint64_t>(number), sizeof number);
    }
    void writeDouble(double number);
    void writeBytes(ByteView bytes);
    /// An unsigned 16-bit byte count, then the text, cut to the longest that the count can tell.
    void writeShortText(std::string_view text);

    const Bytes& bytes() const { return _bytes; }
    Bytes take() { return std::move(_bytes); }

private:
    void writeBits(std::uint64_t bits, std::size_t width);

    std::endian _order;
    Bytes _bytes;
};

/// Reading past the end throws `MalformedData`.
class ByteReader {
public:
    ByteReader(ByteView bytes, std::endian order) : _order(order), _rest(bytes) {}

    template <std::integral Integer>
    Integer read() {
        return static_cast<Integer>(readBits(sizeof(Integer)));
    }
    double readDouble();
    ByteView readBytes(std::size_t count);
    std::string readText(std::size_t byteCount);
    std::string readShortText();

    std::size_t remaining() const { return _rest.size(); }

private:
    std::uint64_t readBits(std::size_t width);

    std::endian _order;
    ByteView _rest;
};

} // namespace platform
