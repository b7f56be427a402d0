#include "platform/data/Lzma.h"

#include "platform/data/ByteStream.h"

#include <algorithm>
#include <lzma.h>

namespace platform {
namespace {

constexpr std::size_t PROPERTIES_SIZE = 5;
constexpr std::size_t CHUNK_SIZE = std::size_t{64} << 10U;
constexpr std::uint64_t DECODER_MEMORY_LIMIT = std::uint64_t{80} << 20U;

/// A coder of the library, released on every path.
class Coder {
public:
    Coder() = default;
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    ~Coder() { lzma_end(&_stream); }

    lzma_stream* stream() { return &_stream; }

    /// The output grows with what the stream really holds, whatever its header claims.
    Result<Bytes> run(ByteView input, std::size_t maxSize) {
        _stream.next_in = input.data();
        _stream.avail_in = input.size();
        Bytes output;
        lzma_ret status = LZMA_OK;
        while (status == LZMA_OK && output.size() <= maxSize) {
            output.resize(output.size() + CHUNK_SIZE);
            _stream.next_out = &output[output.size() - CHUNK_SIZE];
            _stream.avail_out = CHUNK_SIZE;
            status = lzma_code(&_stream, LZMA_FINISH);
            output.resize(output.size() - _stream.avail_out);
        }
        if (output.size() > maxSize || status == LZMA_MEMLIMIT_ERROR)
            return Failure{"The LZMA data is too large"};
        if (status != LZMA_STREAM_END)
            return Failure{"The LZMA data is damaged"};
        return output;
    }

private:
    lzma_stream _stream{};
};

lzma_options_lzma optionsFor(std::size_t inputSize, unsigned level) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, level) != 0)
        throw std::invalid_argument("Unknown LZMA level");
    // A dictionary larger than the input would only cost both ends memory.
    const std::size_t enough = std::bit_ceil(std::max<std::size_t>(inputSize, LZMA_DICT_SIZE_MIN));
    options.dict_size = static_cast<std::uint32_t>(std::min<std::size_t>(options.dict_size, enough));
    return options;
}

} // namespace

// The library's own stand-alone encoder leaves the size unknown, so the header is written here around a raw stream.
Bytes compressLzma(ByteView bytes, unsigned level) {
    lzma_options_lzma options = optionsFor(bytes.size(), level);
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    Bytes properties(PROPERTIES_SIZE);
    Coder coder;
    if (lzma_properties_encode(filters, properties.data()) != LZMA_OK ||
        lzma_raw_encoder(coder.stream(), filters) != LZMA_OK) {
        throw std::runtime_error("The LZMA encoder cannot start");
    }

    ByteWriter out(std::endian::little);
    out.writeBytes(properties);
    out.write<std::uint64_t>(bytes.size());
    out.writeBytes(*coder.run(bytes, SIZE_MAX));
    return out.take();
}

Result<Bytes> decompressLzma(ByteView packed, std::size_t maxSize) {
    Coder coder;
    if (lzma_alone_decoder(coder.stream(), DECODER_MEMORY_LIMIT) != LZMA_OK) {
        return Failure{"The LZMA decoder cannot start"};
    }
    return coder.run(packed, maxSize);
}

} // namespace platform
