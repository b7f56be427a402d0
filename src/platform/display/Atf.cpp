// Layout, little-endian: "WTX1", width (4 bytes), height (4), checksum of the steps (8), then the steps. They produce
// the pixels in reading order. The top two bits of a step's first byte give its kind, and the other six an operand.
#include "platform/display/Atf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and pixels are copied as they lie in memory");

constexpr std::array<char, 4> SIGNATURE{'W', 'T', 'X', '1'};

#pragma pack(push, 1)
// Packed to 4 + 4 + 4 + 8 = 20 bytes. With the usual alignment of the checksum, four bytes of
// padding would slip in before it and the layout would no longer match the file.
struct Header {
    std::array<char, 4> signature;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;
};
#pragma pack(pop)

// The values are written to files as the top two bits of a step, so their order is part of the
// format.
enum class Step : unsigned {
    Repeat,  ///< the previous pixel, `count` times
    Above,   ///< `count` pixels of the row above
    Literal, ///< `count` pixels follow
    Nudge,   ///< the previous pixel with red, green and blue each changed by -2 to 1
};

constexpr unsigned OPERAND_BITS = 6;
constexpr unsigned OPERAND_MASK = (1U << OPERAND_BITS) - 1;
/// An operand is a count less one, except this one: the count is then in the next two bytes.
constexpr unsigned LONG_COUNT = OPERAND_MASK;
// The largest count that two bytes hold.
constexpr std::size_t MAX_COUNT = 0xFFFF;
constexpr unsigned NUDGE_BIAS = 2;

// Takes eight bytes at a time and the rest singly: 20 bytes make two words and four single bytes.
// The rotation brings high bits down, since multiplication carries a difference only upwards.
// Files store the result, so any change here makes existing files fail inspection.
std::uint64_t checksumOf(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t PRIME = 0x100000001B3;
    std::uint64_t sum = bytes.size();
    std::size_t offset = 0;
    for (std::uint64_t word = 0; offset + sizeof word <= bytes.size(); offset += sizeof word) {
        std::memcpy(&word, bytes.data() + offset, sizeof word);
        sum = std::rotl((sum ^ word) * PRIME, 29);
    }
    for (const std::uint8_t byte : bytes.subspan(offset))
        sum = (sum ^ byte) * PRIME;
    return sum;
}

// The operand holds two bits each for red, green and blue, from the top. For example, 43 is 2, 2,
// 3, which less the bias of 2 leaves red and green alone and adds 1 to blue.
Pixel nudged(Pixel pixel, unsigned operand) {
    return pixel + rgb(operand >> 4, operand >> 2 & 3, operand & 3) - rgb(NUDGE_BIAS, NUDGE_BIAS, NUDGE_BIAS);
}

// The inverse of nudged: it gives the operand that leads from one pixel to the other, or nothing
// if none does. A blue raised by 1 gives 2, 2, 3, so 43. Raised by 2 it gives 4, which no longer
// fits in two bits, and a change in alpha alone is refused too. Both functions work on the whole
// pixel, so a carry between channels is undone exactly.
std::optional<unsigned> nudgeBetween(Pixel from, Pixel to) {
    const Pixel change = to - from + rgb(NUDGE_BIAS, NUDGE_BIAS, NUDGE_BIAS);
    if ((change & ~rgb(3, 3, 3)) != 0)
        return std::nullopt;
    return redOf(change) << 4 | greenOf(change) << 2 | blueOf(change);
}

class Packer {
public:
    // Keeps a pointer into the bitmap, which must outlive the packer.
    explicit Packer(const Bitmap& bitmap)
        : _pixels(bitmap.pixels().data()), _total(bitmap.pixels().size()),
          _width(static_cast<std::size_t>(bitmap.width())) {}

    // Moves the steps out, so a packer serves for one call. The last flush writes literals that no
    // other step has pushed out.
    std::vector<std::uint8_t> pack() {
        while (_position < _total)
            packNext();
        flushLiterals();
        return std::move(_steps);
    }

private:
    // Takes the longer of the two matches, then tries a nudge, and otherwise leaves the pixel
    // waiting as a literal. On a tie Repeat wins. Before the first pixel, the previous one counts
    // as 0, as it does in Unpacker.
    void packNext() {
        const std::size_t repeated = matchLength(1);
        const std::size_t above = matchLength(_width);
        if (repeated > 0 || above > 0) {
            // Waiting literals lie just before the current position, so they must be written
            // before another step moves it on.
            flushLiterals();
            writeCounted(repeated >= above ? Step::Repeat : Step::Above, std::max(repeated, above));
            _position += std::max(repeated, above);
        } else if (const auto nudge = nudgeBetween(_position > 0 ? _pixels[_position - 1] : 0, _pixels[_position])) {
            flushLiterals();
            write(Step::Nudge, *nudge);
            ++_position;
        } else {
            // The position moves first, because flushLiterals counts back from it and has to
            // include this pixel.
            ++_position;
            if (++_literals == MAX_COUNT)
                flushLiterals();
        }
    }

    /// How many pixels from here on equal the one that lies `distance` before them.
    std::size_t matchLength(std::size_t distance) const {
        // There is nothing to compare with yet: the first pixel has no predecessor, and the first
        // row has none above.
        if (_position < distance)
            return 0;
        // A match stops at what one step can count. A longer stretch simply goes on in the next
        // step.
        const std::size_t limit = std::min(_total, _position + MAX_COUNT);
        std::size_t end = _position;
        while (end < limit && _pixels[end] == _pixels[end - distance])
            ++end;
        return end - _position;
    }

    // Writes the waiting pixels behind a single count. It does nothing when none wait, so callers
    // need not check.
    void flushLiterals() {
        if (_literals == 0)
            return;
        writeCounted(Step::Literal, _literals);
        const auto* end = reinterpret_cast<const std::uint8_t*>(_pixels + _position);
        _steps.insert(_steps.end(), end - _literals * sizeof(Pixel), end);
        _literals = 0;
    }

    // The count must be at least 1 and at most MAX_COUNT. A Repeat of 63 has operand 62 and takes
    // one byte. One of 64 would need operand 63, which marks the long form, so it becomes 0x3F,
    // 0x40, 0x00.
    void writeCounted(Step step, std::size_t count) {
        if (count <= LONG_COUNT) {
            write(step, static_cast<unsigned>(count - 1));
            return;
        }
        write(step, LONG_COUNT);
        _steps.push_back(static_cast<std::uint8_t>(count));
        _steps.push_back(static_cast<std::uint8_t>(count >> 8));
    }

    void write(Step step, unsigned operand) {
        _steps.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(step) << OPERAND_BITS | operand));
    }

    const Pixel* _pixels;
    std::size_t _total;
    std::size_t _width;
    std::size_t _position = 0;
    std::size_t _literals = 0;
    std::vector<std::uint8_t> _steps;
};

class Unpacker {
public:
    // Writes straight into the bitmap, which must already have its final size and outlive the
    // unpacker.
    Unpacker(std::span<const std::uint8_t> steps, Bitmap& bitmap)
        : _in(steps.data()), _inEnd(_in + steps.size()), _first(bitmap.pixels().data()), _out(_first),
          _outEnd(_first + bitmap.pixels().size()), _width(bitmap.width()) {}

    /// True when the steps fill the picture exactly.
    bool unpack() {
        while (_in < _inEnd && _out < _outEnd) {
            if (!unpackNext())
                return false;
        }
        // Steps left over are as much a failure as pixels left unfilled.
        return _in == _inEnd && _out == _outEnd;
    }

private:
    bool unpackNext() {
        const auto step = static_cast<Step>(*_in >> OPERAND_BITS);
        const unsigned operand = *_in++ & OPERAND_MASK;
        // Must agree with Packer, which also starts from 0 before the first pixel.
        const Pixel previous = _out > _first ? _out[-1] : 0;
        if (step == Step::Nudge) {
            *_out++ = nudged(previous, operand);
            return true;
        }

        const std::ptrdiff_t count = readCount(operand);
        // This one check keeps Repeat, Above and Literal within the picture, so the code that
        // follows does not test the output's end again.
        if (count == 0 || count > _outEnd - _out)
            return false;
        if (step == Step::Repeat) {
            _out = std::fill_n(_out, count, previous);
            return true;
        }
        return step == Step::Above ? copyFromAbove(count) : copyLiterals(count);
    }

    // Returns 0 for a long count that is cut off, and a stored 0 comes out the same, so the caller
    // has one value to refuse. A short count is at least 1.
    std::ptrdiff_t readCount(unsigned operand) {
        if (operand != LONG_COUNT)
            return operand + 1;
        if (_inEnd - _in < 2)
            return 0;
        _in += 2;
        return _in[-2] | _in[-1] << 8;
    }

    bool copyFromAbove(std::ptrdiff_t count) {
        // Until a full row has been written, the source would lie before the first pixel.
        if (_out - _first < _width)
            return false;
        // A row at a time, since a long stretch reads what it has just written.
        for (; count > 0; count -= _width)
            _out = std::copy_n(_out - _width, std::min(count, _width), _out);
        return true;
    }

    bool copyLiterals(std::ptrdiff_t count) {
        const std::ptrdiff_t size = count * std::ptrdiff_t{sizeof(Pixel)};
        // Compared as a size against what remains, before any pointer moves.
        if (size > _inEnd - _in)
            return false;
        std::memcpy(_out, _in, static_cast<std::size_t>(size));
        _in += size;
        _out += count;
        return true;
    }

    const std::uint8_t* _in;
    const std::uint8_t* _inEnd;
    Pixel* _first;
    Pixel* _out;
    Pixel* _outEnd;
    std::ptrdiff_t _width;
};

} // namespace

// The checksum covers the steps alone, so they are packed before the header can be filled in.
std::vector<std::uint8_t> encodeAtf(const Bitmap& bitmap) {
    const std::vector<std::uint8_t> steps = Packer(bitmap).pack();
    const Header header{SIGNATURE, static_cast<std::uint32_t>(bitmap.width()),
                        static_cast<std::uint32_t>(bitmap.height()), checksumOf(steps)};
    std::vector<std::uint8_t> bytes(sizeof header + steps.size());
    std::memcpy(bytes.data(), &header, sizeof header);
    std::copy(steps.begin(), steps.end(), bytes.begin() + sizeof header);
    return bytes;
}

std::optional<PixelSize> inspectAtf(std::span<const std::uint8_t> bytes) {
    Header header{};
    // Has to come first: both the copy and the subspan below need a full header.
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The sides are compared while still unsigned, so a huge value cannot turn negative in the
    // cast. The limit also keeps Bitmap from clamping the size to something other than the header
    // says. The checksum, which reads all the steps, comes last.
    if (header.signature != SIGNATURE || header.width > Bitmap::MAX_SIDE || header.height > Bitmap::MAX_SIDE ||
        header.checksum != checksumOf(bytes.subspan(sizeof header)))
        return std::nullopt;
    return PixelSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

// The bitmap is handed over only if the steps fill it completely. A partly unpacked picture is
// dropped.
std::optional<Bitmap> decodeAtf(std::span<const std::uint8_t> bytes) {
    const auto size = inspectAtf(bytes);
    if (!size)
        return std::nullopt;
    Bitmap bitmap(size->width, size->height);
    if (!Unpacker(bytes.subspan(sizeof(Header)), bitmap).unpack())
        return std::nullopt;
    return bitmap;
}

} // namespace platform
