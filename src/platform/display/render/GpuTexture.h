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
    /// Holds the pixels of the bitmap, or is transparent when that is empty.
    GpuTexture(const std::shared_ptr<const GpuContext>& context, PixelSize size, Bitmap pixels = {});
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    PixelSize size() const { return _size; }

    void bindAsSource(Smoothing smoothing);
    void bindAsTarget();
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
