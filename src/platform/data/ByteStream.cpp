/*
 * Takes numbers apart into bytes and puts them together again in the chosen byte order, whatever
 * that of the machine. Doubles travel as their 64-bit pattern, and all reads end in readBytes, the
 * one place that checks the bounds.
 */
#include "platform/data/ByteStream.h"

#include <limits>

namespace platform {
namespace {

std::size_t shiftOfByte(std::size_t index, std::size_t width, std::endian order) {
    // For the first of four bytes the shift is 0 in little-endian order and 24 in big-endian
    // order.
    return 8 * (order == std::endian::little ? index : width - 1 - index);
}

} // namespace

void ByteWriter::writeBits(std::uint64_t bits, std::size_t width) {
    for (std::size_t index = 0; index < width; ++index) {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> shiftOfByte(index, width, _order)));
    }
}

void ByteWriter::writeDouble(double number) {
    write(std::bit_cast<std::uint64_t>(number));
}

void ByteWriter::writeBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeShortText(std::string_view text) {
    // Cut before the count is written, so that count and text agree.
    text = text.substr(0, std::numeric_limits<std::uint16_t>::max());
    write(static_cast<std::uint16_t>(text.size()));
    writeBytes(asBytes(text));
}

std::uint64_t ByteReader::readBits(std::size_t width) {
    const ByteView bytes = readBytes(width);
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < width; ++index) {
        bits |= std::uint64_t{bytes[index]} << shiftOfByte(index, width, _order);
    }
    return bits;
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(read<std::uint64_t>());
}

ByteView ByteReader::readBytes(std::size_t count) {
    // Checked before the position moves. The view returned shares the input's memory and is valid
    // only as long as that.
    if (count > _rest.size())
        throw MalformedData("The data ends too early");
    const ByteView bytes = _rest.first(count);
    _rest = _rest.subspan(count);
    return bytes;
}

std::string ByteReader::readText(std::size_t byteCount) {
    return std::string(asText(readBytes(byteCount)));
}

std::string ByteReader::readShortText() {
    return readText(read<std::uint16_t>());
}

} // namespace platform
