// One OpenGL texture, which can also be drawn into. It may outlive its context, and is then merely forgotten.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/RenderModes.h"

#include <memory>

namespace platform {

/// A token that lives exactly as long as the OpenGL context can be used.
struct GpuContext {};

class GpuTexture {
public:
    enum class Contents { Transparent, Undefined };

    /// Holds the pixels of the bitmap, or when that is empty what `contents` says: a texture that will be written
    /// all over before it is read need not be cleared first.
    GpuTexture(const std::shared_ptr<const GpuContext>& context, PixelSize size, Bitmap pixels = {},
               Contents contents = Contents::Transparent);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    PixelSize size() const { return _size; }

    void bindAsSource(Smoothing smoothing);
    void bindAsTarget();
    /// Replaces the pixels of an area with those of the picture, whose top left corner goes to (x, y).
    void write(int x, int y, Bitmap picture);
    /// Replaces the pixels of an area with those of an area of another texture, whose top left corner goes to (x, y).
    void copy(GpuTexture& from, int fromX, int fromY, int width, int height, int x, int y);
    /// The pixels, from the first row to the last.
    Bitmap read();

private:
    void buildMipmaps();
    void applySmoothing(Smoothing smoothing);

    std::weak_ptr<const GpuContext> _context;
    PixelSize _size;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
    Smoothing _smoothing = Smoothing::Bilinear;
    bool _hasMipmaps = false;
};

} // namespace platform
