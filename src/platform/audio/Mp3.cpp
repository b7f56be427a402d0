/*
 * Adds up the playing time of an MP3 by walking from one frame header to the next, without
 * decoding any sound. A leading ID3 tag is skipped first, and the walk ends at the first bytes
 * that are not a usable frame header.
 */
#include "platform/audio/Mp3.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::size_t TAG_HEADER_SIZE = 10;
constexpr std::size_t FRAME_HEADER_SIZE = 4;
constexpr unsigned MPEG_1 = 3;

// Indexed by the header's fields; 0 marks a reserved value.
constexpr std::array<unsigned, 16> MPEG_1_KILOBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<unsigned, 16> MPEG_2_KILOBITS{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<std::array<unsigned, 4>, 4> RATES_BY_VERSION{
    {{11025, 12000, 8000, 0}, {0, 0, 0, 0}, {22050, 24000, 16000, 0}, {44100, 48000, 32000, 0}}};

struct Frame {
    std::size_t size;
    double seconds;
};

// Clamped, so a size that runs past the end gives an empty view, which ends the walk.
ByteView skip(ByteView bytes, std::size_t count) {
    return bytes.subspan(std::min(count, bytes.size()));
}

ByteView skipTag(ByteView mp3) {
    if (mp3.size() < TAG_HEADER_SIZE || !asText(mp3).starts_with("ID3"))
        return mp3;
    std::size_t size = 0;
    // The tag's size is in the last four header bytes, seven bits in each: 0, 0, 2, 1 means 257.
    // It does not count the header itself.
    for (const std::uint8_t sevenBits : mp3.first(TAG_HEADER_SIZE).last(4)) {
        size = size << 7U | sevenBits;
    }
    return skip(mp3, TAG_HEADER_SIZE + size);
}

std::optional<Frame> readFrame(ByteView bytes) {
    // The mask keeps the last three sync bits and the two layer bits, and ignores version and
    // checksum: 0xFB gives 0xE2 and passes.
    const bool layerThree = bytes.size() >= FRAME_HEADER_SIZE && bytes[0] == 0xFF && (bytes[1] & 0xE6U) == 0xE2U;
    if (!layerThree)
        return std::nullopt;
    const unsigned version = bytes[1] >> 3U & 3U;
    const unsigned kilobits = (version == MPEG_1 ? MPEG_1_KILOBITS : MPEG_2_KILOBITS)[bytes[2] >> 4U];
    const unsigned rate = RATES_BY_VERSION[version][bytes[2] >> 2U & 3U];
    if (kilobits == 0 || rate == 0)
        return std::nullopt;

    const unsigned samples = version == MPEG_1 ? 1152 : 576;
    const unsigned padding = bytes[2] >> 1U & 1U;
    // Multiplying before dividing keeps the precision: 128 kilobits at 44100 Hz give 417 bytes, or
    // 418 with padding, and about 0.026 seconds. The size is never 0 for the rates in the tables,
    // so the walk always advances.
    return Frame{samples / 8 * kilobits * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

} // namespace

double mp3Seconds(ByteView mp3) {
    double seconds = 0;
    ByteView rest = skipTag(mp3);
    while (const auto frame = readFrame(rest)) {
        seconds += frame->seconds;
        // A last frame that is cut short still counts with its full duration.
        rest = skip(rest, frame->size);
    }
    return seconds;
}

} // namespace platform
