// The pixels behind a texture. They start as a recipe (a bitmap, a packed file, or drawings to be made) and move to
// the GPU the first time the renderer needs them, so a picture that is never shown costs next to nothing. There they
// get a texture of their own, or a place in a page shared with other lasting pictures.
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
class TexturePage;

/// An area of a texture, in pixels from its top left corner.
struct PageSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(const PageSlot& inner) const {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width &&
               inner.y + inner.height <= y + height;
    }
};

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

    /// Says that the picture stays for the whole run and is never drawn into: it then shares a page with the others
    /// that do, so that quads from all of them take one draw call together.
    void markLasting();

private:
    friend class Renderer;

    std::size_t byteCount() const;
    /// Unpacks the pixels to start from and forgets their source. Empty for a transparent start.
    Bitmap takeSource();
    /// Gives back its slot if it has one in a page's room.
    void leavePage();
    /// Those marked lasting that are not in a page yet.
    static std::vector<Surface*>& unplacedLasting();
    /// Those that hold a slot in a page's room.
    static std::vector<Surface*>& inRoom();

    PixelSize _size;
    std::variant<Bitmap, std::shared_ptr<const Bytes>> _source;
    std::vector<DrawList> _pendingDrawings;
    /// Its own texture, for pictures that are not in a page, or when they are shrunk with trilinear smoothing.
    std::unique_ptr<GpuTexture> _gpuTexture;
    /// Parts of a picture in a page that are shrunk with trilinear smoothing, each in a texture of its own, so that a
    /// small icon of a large atlas does not cost a copy of the whole atlas.
    struct PartCopy {
        PageSlot area;
        std::unique_ptr<GpuTexture> texture;
    };
    std::vector<PartCopy> _partCopies;
    std::weak_ptr<TexturePage> _page;
    /// Where the picture lies in the page.
    PageSlot _slot{};
    bool _isLasting = false;
    /// Its slot is in a page's room, and goes back to it with the surface.
    bool _isInRoom = false;
    /// The renderer's count of frames when it was last readied for drawing.
    int _lastPrepared = -1;
};

} // namespace platform
