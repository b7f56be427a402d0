// Bitmap's file formats, kept apart because they pull in a whole decoder.
#include "platform/display/Bitmap.h"
#include "platform/display/Cairo.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr int CHANNELS = 4;
constexpr unsigned OPAQUE = 0xFF;

// Cairo hands over the PNG in pieces, so each is appended in order. The target must be the vector
// that encodePng passes along with this function.
cairo_status_t appendBytes(void* target, const unsigned char* data, unsigned length) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(target);
    bytes.insert(bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, int maxSide) {
    // Judging the header first refuses an oversized picture before its pixels are unpacked, and it
    // also ensures that the byte count fits the int that stb takes.
    if (!inspect(bytes, maxSide))
        return std::nullopt;

    int width = 0;
    int height = 0;
    int count = 0;
    // In the file's own channels, which are turned into pixels in one pass.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &count, 0),
        &stbi_image_free);
    if (!decoded || count < 1 || count > CHANNELS)
        return std::nullopt;

    Bitmap bitmap(width, height);
    // One channel is grey, two are grey and alpha, three are colour, four are colour and alpha. So
    // fewer than three means grey, and an even count means that alpha comes last.
    const bool isGrey = count < 3;
    const bool hasAlpha = count % 2 == 0;
    const stbi_uc* channels = decoded.get();
    for (Pixel& pixel : bitmap._pixels) {
        const Color color =
            isGrey ? rgb(channels[0], channels[0], channels[0]) : rgb(channels[0], channels[1], channels[2]);
        // An alpha of 128 over a channel of 200 stores 100 for the channel and 128 for the alpha.
        const unsigned alpha = hasAlpha ? channels[count - 1] : OPAQUE;
        // Most pictures are mostly opaque, and an opaque pixel needs no arithmetic.
        pixel = alpha == OPAQUE ? OPAQUE << 24 | color : premultiplied(color, alpha / 255.0);
        channels += count;
    }
    return bitmap;
}

std::optional<PixelSize> Bitmap::inspect(std::span<const std::uint8_t> bytes, int maxSide) {
    int width = 0;
    int height = 0;
    // The length is checked before the cast to int. The lower of the two limits counts, so maxSide
    // can tighten MAX_SIDE but not raise it.
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max() ||
        stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr) == 0 ||
        width > std::min(maxSide, MAX_SIDE) || height > std::min(maxSide, MAX_SIDE))
        return std::nullopt;
    return PixelSize{width, height};
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(cairoSurfaceOf(*this).get(), &appendBytes, &bytes);
    return bytes;
}

bool Bitmap::savePng(const std::string& path) const {
    return cairo_surface_write_to_png(cairoSurfaceOf(*this).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform
