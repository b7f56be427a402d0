/*
 * Keeps one texture on the GPU that can be filled from a bitmap, sampled, drawn into, copied and
 * read back. Red and blue are swapped on upload and again on reading, so callers deal in
 * blue-first pixels while the GPU holds red-first ones. The texture is made at once, its
 * framebuffer when it first serves as a target. Writing or binding as a target marks the smaller
 * copies outdated, and the next trilinear use rebuilds them. These calls change the context's
 * bindings, so a caller has to bind its own target again after them.
 */
#include "platform/display/render/GpuTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// Bitmaps have blue first. Textures could too, but Mesa 22's software renderer then takes a short cut that spoils
/// tints.
void swapRedAndBlue(Bitmap& bitmap) {
    // The mask keeps alpha and green in place while the outer two colours trade places: 0xFF102030
    // becomes 0xFF302010. Doing it twice restores the pixel, so uploading and reading share this
    // function.
    for (Pixel& pixel : bitmap.pixels())
        pixel = (pixel & 0xFF00FF00) | rgb(blueOf(pixel), 0, redOf(pixel));
}

GLint minifyingFilter(Smoothing smoothing) {
    if (smoothing == Smoothing::Trilinear)
        return GL_LINEAR_MIPMAP_LINEAR;
    return smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR;
}

/// Half the size, each pixel the average of the four beneath it; an odd last row or column is left out.
std::vector<Pixel> halved(const std::vector<Pixel>& pixels, PixelSize size, PixelSize half) {
    std::vector<Pixel> result(static_cast<std::size_t>(half.width * half.height));
    // Clamped to the last row and column, because a side of one pixel stays at one: with width 1,
    // column 2 * 0 + 1 would lie outside and reads column 0 again.
    const auto at = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(std::min(y, size.height - 1) * size.width +
                                               std::min(x, size.width - 1))];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            Pixel average = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at half the divisor rounds to the nearest value: 0, 0, 1 and 1 give (2
                // + 2) / 4 = 1, where plain division would give 0 and darken each level a little
                // more.
                unsigned sum = 2;
                for (const Pixel corner : corners)
                    sum += (corner >> shift) & 0xFF;
                average |= (sum / 4) << shift;
            }
            result[static_cast<std::size_t>(y * half.width + x)] = average;
        }
    }
    return result;
}

} // namespace

GpuTexture::GpuTexture(const std::shared_ptr<const GpuContext>& context, PixelSize size, Bitmap pixels,
                       Contents contents)
    : _context(context), _size(size) {
    if (pixels.isEmpty() && contents == Contents::Transparent)
        pixels = Bitmap(size.width, size.height);
    swapRedAndBlue(pixels);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.isEmpty() ? nullptr : pixels.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applySmoothing(_smoothing);
}

GpuTexture::~GpuTexture() {
    // The texture's names went with the context, so there is nothing left to delete and perhaps no
    // context to call.
    if (_context.expired())
        return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GpuTexture::bindAsSource(Smoothing smoothing) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Built before the filter changes, and with the texture left bound, since applySmoothing acts
    // on whichever texture is bound.
    if (smoothing == Smoothing::Trilinear && !_hasMipmaps)
        buildMipmaps();
    if (smoothing != _smoothing)
        applySmoothing(smoothing);
}

void GpuTexture::buildMipmaps() {
    // The driver's own way draws each level in turn, which a software driver pays for with a pause of tens of
    // milliseconds, the first time a screen shows a shrunken picture.
    GLint drawing = 0;
    // This can run in the middle of a draw into another target, whose framebuffer has to be bound
    // again once the pixels are read.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    std::vector<Pixel> level(static_cast<std::size_t>(_size.width * _size.height));
    bindAsTarget();
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));

    glBindTexture(GL_TEXTURE_2D, _texture);
    PixelSize size = _size;
    // Goes down to a single pixel, as a mipmap filter needs the complete chain: 5 by 3 gives 2 by
    // 1, then 1 by 1.
    for (GLint index = 1; size.width > 1 || size.height > 1; ++index) {
        const PixelSize half{std::max(1, size.width / 2), std::max(1, size.height / 2)};
        level = halved(level, size, half);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        size = half;
    }
    // Set last, because bindAsTarget above has just cleared it.
    _hasMipmaps = true;
}

void GpuTexture::applySmoothing(Smoothing smoothing) {
    _smoothing = smoothing;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter(smoothing));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR);
}

void GpuTexture::bindAsTarget() {
    const bool isFirstTime = _framebuffer == 0;
    if (isFirstTime)
        glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (isFirstTime)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _hasMipmaps = false;
}

void GpuTexture::write(int x, int y, Bitmap picture) {
    swapRedAndBlue(picture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels().data());
    _hasMipmaps = false;
}

void GpuTexture::copy(GpuTexture& from, int fromX, int fromY, int width, int height, int x, int y) {
    from.bindAsTarget();
    // The source goes first, since binding it creates its framebuffer if needed. Each bindAsTarget
    // sets both the reading and the drawing side, so the reading side is pointed back at the
    // source after the second.
    const GLuint source = from._framebuffer;
    bindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // The scissor would cut off a blit too. It stays disabled, so whoever draws next sets its own.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(fromX, fromY, fromX + width, fromY + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap GpuTexture::read() {
    Bitmap bitmap(_size.width, _size.height);
    bindAsTarget();
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    swapRedAndBlue(bitmap);
    return bitmap;
}

} // namespace platform
