// The pixels behind a texture. They start as a recipe (a bitmap, a packed file, or drawings to be made) and move to
// the GPU the first time the renderer needs them, so a picture that is never shown costs next to nothing.
//
// A surface that several hold never changes. That is why a recorded drawing stays true whatever happens to the
// textures it used, and why two frames can be compared by the addresses of their surfaces.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/render/DrawList.h"

#include <memory>
#include <variant>
#include <vector>

namespace platform {

class GpuTexture;

class Surface {
public:
    /// Transparent.
    explicit Surface(PixelSize size);
    explicit Surface(Bitmap bitmap);
    Surface(std::shared_ptr<const Bytes> atf, PixelSize size);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// The surface with a drawing on top: itself when nobody else holds it, or else a copy.
    static std::shared_ptr<Surface> drawnOver(std::shared_ptr<Surface> surface, DrawList drawing);

    /// What all living surfaces weigh once they are on the GPU.
    static std::size_t totalBytes();

    PixelSize size() const { return _size; }

private:
    friend class Renderer;

    std::size_t byteCount() const;
    /// Unpacks the pixels to start from and forgets their source. Empty for a transparent start.
    Bitmap takeSource();

    PixelSize _size;
    std::variant<Bitmap, std::shared_ptr<const Bytes>> _source;
    std::vector<DrawList> _pendingDrawings;
    std::unique_ptr<GpuTexture> _gpuTexture;
};

} // namespace platform
