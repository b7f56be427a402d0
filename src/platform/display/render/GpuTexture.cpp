#include "platform/display/render/GpuTexture.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

/// Bitmaps have blue first. Textures could too, but Mesa 22's software renderer then takes a short cut that spoils
/// tints.
void swapRedAndBlue(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels())
        pixel = (pixel & 0xFF00FF00) | rgb(blueOf(pixel), 0, redOf(pixel));
}

GLint minifyingFilter(Smoothing smoothing) {
    if (smoothing == Smoothing::Trilinear)
        return GL_LINEAR_MIPMAP_LINEAR;
    return smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR;
}

} // namespace

GpuTexture::GpuTexture(const std::shared_ptr<const GpuContext>& context, PixelSize size, Bitmap pixels)
    : _context(context), _size(size) {
    if (pixels.isEmpty())
        pixels = Bitmap(size.width, size.height);
    swapRedAndBlue(pixels);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applySmoothing(_smoothing);
}

GpuTexture::~GpuTexture() {
    if (_context.expired())
        return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GpuTexture::bindAsSource(Smoothing smoothing) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (smoothing == Smoothing::Trilinear && !_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
    }
    if (smoothing != _smoothing)
        applySmoothing(smoothing);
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

Bitmap GpuTexture::read() {
    Bitmap bitmap(_size.width, _size.height);
    bindAsTarget();
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    swapRedAndBlue(bitmap);
    return bitmap;
}

} // namespace platform
