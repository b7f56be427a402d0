// Turns draw lists into pixels with OpenGL ES 3. It keeps the last frame and repaints only the part that changed,
// which is most of what makes the game light on a machine without a GPU.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/render/DrawList.h"
#include "platform/display/render/Surface.h"

#include <array>
#include <memory>
#include <optional>

namespace platform {

class GpuTexture;
class QuadProgram;
class Surface;
class TexturePage;
struct GpuContext;
struct PageSlot;

class Renderer {
public:
    /// The context that is current now must stay so for as long as the renderer lives.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Brings the kept frame up to date at this resolution. False when it already was.
    bool drawFrame(const DrawList& list, PixelSize resolution, Color background);
    /// Copies the kept frame to the middle of the window's back buffer, with black around it. A back buffer that still
    /// holds the last copy only gets what has been drawn since.
    void copyFrameToWindow(PixelSize windowSize, bool holdsLastCopy);
    /// The kept frame, opaque.
    Bitmap readFrame();
    /// What the kept frame was last brought up to date with.
    const DrawList& shownList() const { return _shownList; }
    /// The next frame is painted whole, as the first one is.
    void repaintAll() { _isStale = true; }

    /// Draws one pixel, out of sight, in the next of the states that screens draw with most, so that the driver builds
    /// its code for that state now rather than in the first frame of a new screen. False once all are ready.
    bool prepareNextState();

    /// Of the last frame that was drawn, with those that filled the render textures it was first to show.
    int drawCalls() const { return _drawCalls; }
    int framesDrawn() const { return _framesDrawn; }

private:
    /// One list being drawn into one texture.
    struct Pass {
        const DrawList& list;
        GpuTexture& target;
        /// From the list's coordinates to the target's pixels.
        Matrix toPixels;
        /// The pixels that may change.
        Rect scissor;
    };

    /// Consecutive batches that read from the same texture, which take one draw call together.
    struct Run {
        const DrawState* state = nullptr;
        /// None for plain colour.
        GpuTexture* texture = nullptr;
        /// When the texture is a page's.
        TexturePage* page = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        Rect bounds{};
    };
    /// Where a batch's quads read from.
    struct Source {
        GpuTexture* texture = nullptr;
        TexturePage* page = nullptr;
        const PageSlot* slot = nullptr;
        /// The part of the picture that `texture` holds, when it holds only a part.
        const PageSlot* part = nullptr;
    };

    void prepareSurfaces(const DrawList& list);
    void prepare(Surface& surface);
    /// Lays out in a new page the lasting pictures that have none.
    void placeLasting();
    /// Takes the pixels into a page that has room for them; false, and leaves them, when none has.
    bool placeInRoom(Surface& surface, Bitmap& pixels);
    /// Moves pictures that the frame being drawn does not show out of the page's room, the largest first, until a
    /// picture of this size finds a slot there.
    std::optional<PageSlot> makeRoom(TexturePage& page, PixelSize size);
    /// Gives the surface a texture of its own with the picture that it has in a page.
    void copyOutOfPage(Surface& surface);
    Source sourceFor(const DrawList& list, const DrawList::Batch& batch);
    /// A texture of its own for the part of a picture in a page that the batch reads, or nothing when the surface
    /// has too many such parts already.
    const Surface::PartCopy* partCopyFor(Surface& surface, const DrawList& list, const DrawList::Batch& batch);
    static bool joinable(const Run& run, const DrawList::Batch& batch, const Source& source, double mostPlainArea);
    void gatherRuns(const DrawList& list);
    void draw(const Pass& pass);
    void drawRun(const Pass& pass, const Run& run);
    void uploadQuads(const std::vector<QuadVertices>& quads);
    const QuadProgram& programFor(const DrawState& state, bool textured);

    std::shared_ptr<const GpuContext> _context;
    std::array<std::unique_ptr<QuadProgram>, 4> _programs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _indexedQuads = 0;

    std::vector<std::shared_ptr<TexturePage>> _pages;
    std::vector<Run> _runs;
    /// The quads of the list being drawn, reading from where their runs read.
    std::vector<QuadVertices> _quads;

    std::unique_ptr<GpuTexture> _frame;
    std::unique_ptr<GpuTexture> _scratch;
    std::size_t _preparedStates = 0;
    DrawList _shownList;
    /// The pixels of the kept frame that have changed since it was last copied to the window.
    std::optional<Rect> _uncopied;
    Color _shownBackground = BLACK;
    bool _isStale = false;
    int _drawCalls = 0;
    int _framesDrawn = 0;
};

} // namespace platform
