/*
 * Draws recorded pictures into a frame texture and copies that to the window. A new list is
 * compared with the one last shown, and just the rectangle that differs is repainted. Before
 * drawing, each surface in the list gets its pixels onto the GPU, on a page shared with others or
 * in a texture of its own, and what was recorded into it is painted first. Batches are then
 * gathered into runs, each worth at most one draw call. Drawing a surface reuses the same run,
 * quad and buffer storage as the frame, so surfaces have to be finished before the frame's own
 * runs are gathered.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/QuadProgram.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/TexturePage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {
namespace {

// Two triangles that share the diagonal from top right to bottom left, following the corner order
// of QuadVertices.
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};

/// OpenGL takes offsets into its buffers in the guise of pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(QuadProgram::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

/// The factors for the new and the old pixel, both premultiplied.
std::pair<GLenum, GLenum> blendFactorsOf(BlendMode mode) {
    // Multiply adds new * old to old * (1 - alpha): an opaque 0.5 over 0.8 gives 0.4, and a
    // transparent pixel leaves the old one alone. Screen adds new to old * (1 - new), so 0.5 over
    // 0.5 gives 0.75.
    switch (mode) {
    case BlendMode::Add:
        return {GL_ONE, GL_ONE};
    case BlendMode::Multiply:
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    default:
        return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void applyBlendMode(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    const auto [source, destination] = blendFactorsOf(mode);
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
}

// Rounds the edges and takes the size from them, so that rectangles sharing an edge neither
// overlap nor leave a gap. From 0.4 to 10.6 gives 0 to 11, a width of 11, where rounding the width
// of 10.2 itself would give 10.
void applyScissor(const Rect& pixels) {
    const auto nearest = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(nearest(pixels.x), nearest(pixels.y), nearest(pixels.right()) - nearest(pixels.x),
              nearest(pixels.bottom()) - nearest(pixels.y));
}

void clearTo(Color color) {
    constexpr float FULL = 255;
    glClearColor(static_cast<float>(redOf(color)) / FULL, static_cast<float>(greenOf(color)) / FULL,
                 static_cast<float>(blueOf(color)) / FULL, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Maps the area onto the whole target. With an area of 200 by 100 at (10, 0) and a target of 400
// by 200, x = 110 moves to 100 and is scaled to 200. The area's sides must not be zero.
Matrix stretching(const Rect& area, PixelSize size) {
    return Matrix::translation(-area.x, -area.y)
        .then(Matrix::scaling(size.width / area.width, size.height / area.height));
}

/// A window's first row is its lowest, and the frame is kept that way up so that showing it is a plain copy.
Matrix upsideDown(PixelSize size) {
    // Row y goes to height - y: in a frame 600 high, 0 becomes 600 and 600 becomes 0.
    return Matrix::scaling(1, -1).then(Matrix::translation(0, size.height));
}

// Surface and smoothing are left out on purpose: joinable judges those, since different surfaces
// can share a page.
bool drawsAlike(const DrawState& state, const DrawState& other) {
    return state.blendMode == other.blendMode && state.clip == other.clip && state.colorMatrix == other.colorMatrix;
}

/// Plain colour over more of the picture than this keeps its own draw call rather than read white from a page.
constexpr double MOST_PLAIN_SHARE = 1.0 / 16;

/// The widths of page to choose from: the one that wastes least is taken.
constexpr int PAGE_WIDTHS[] = {1024, 2048, 4096};
/// Below its lasting pictures, a page has this many rows of room for those of the screen that shows, so that they too
/// are drawn in the same calls as the cards and the header.
constexpr int ROOM_ROWS = 640;

// Takes 0 to -1 and the full side to 1: at a width of 200, x = 100 lands on 0.
Matrix pixelsToClipSpace(PixelSize size) {
    return Matrix::scaling(2.0 / size.width, 2.0 / size.height).then(Matrix::translation(-1, -1));
}

/// What the driver compiles anew for: the program, the blending, the sampling, and whether the texture's sides are
/// powers of two. Software drivers take tens of milliseconds for each, the first time it is drawn.
struct PreparedState {
    bool textured;
    BlendMode blendMode;
    Smoothing smoothing;
    bool colorMatrix;
    bool powerOfTwo;
};

/// The states that the screens draw with, the most common first. Each costs the driver some memory for its code.
constexpr PreparedState PREPARED_STATES[] = {
    {true, BlendMode::Normal, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Bilinear, false, true},
    {false, BlendMode::Normal, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Trilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Trilinear, false, true},
    {true, BlendMode::None, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Bilinear, true, false},
};

/// One pixel's worth of drawing in the given state.
DrawList drawingIn(const PreparedState& prepared) {
    // Two is a power of two and three is not, which is all that the size has to tell the driver.
    const int side = prepared.powerOfTwo ? 2 : 3;
    DrawState state;
    if (prepared.textured)
        state.surface = std::make_shared<Surface>(Bitmap(side, side, WHITE));
    state.blendMode = prepared.blendMode;
    state.smoothing = prepared.smoothing;
    if (prepared.colorMatrix)
        state.colorMatrix = ColorMatrix::saturation(0);
    const Pixel tint = premultiplied(WHITE, 1);
    DrawList list;
    list.reset({0, 0, 1, 1});
    list.add({Vertex{0, 0, 0, 0, tint}, {1, 0, 1, 0, tint}, {0, 1, 0, 1, tint}, {1, 1, 1, 1, tint}}, state);
    return list;
}

} // namespace

// Needs a current context. The vertex array and both buffers stay bound from here on, and
// uploadQuads relies on that: it fills whatever buffers are bound. The attributes refer to the
// vertex buffer that is bound while they are described, so the binding comes first.
Renderer::Renderer() : _context(std::make_shared<GpuContext>()) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeAttribute(QuadProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(QuadProgram::TEX_COORDS, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(QuadProgram::TINT, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Returns false, with the frame left as it was, when nothing differs from what was last drawn. A
// new resolution, a stale frame or another background repaints everything, as the comparison of
// lists can see none of these.
bool Renderer::drawFrame(const DrawList& list, PixelSize resolution, Color background) {
    const bool isResized = !_frame || _frame->size() != resolution;
    const bool isWhole = isResized || std::exchange(_isStale, false) || background != _shownBackground;
    const auto changed = isWhole ? list.area() : list.differenceFrom(_shownList);
    if (!changed)
        return false;

    if (isResized)
        _frame = std::make_unique<GpuTexture>(_context, resolution);
    // The copy is what the next frame is compared with, and its shared pointers keep the surfaces
    // shown alive until then.
    _shownList = list;
    _shownBackground = background;
    _drawCalls = 0;
    // Raised before the surfaces are prepared, because they are marked with this number and
    // makeRoom compares against it.
    ++_framesDrawn;
    // Has to come before the frame is bound, since preparing may draw into other textures and
    // change target and scissor.
    prepareSurfaces(list);

    const Matrix toPixels = stretching(list.area(), resolution).then(upsideDown(resolution));
    // One pixel more on each side, because scaling can put a changed edge inside a pixel, and
    // rounding the scissor could then leave that pixel out: a right edge at 10.4 rounds to 10.
    const Pass pass{list, *_frame, toPixels,
                    toPixels.boundsOf(*changed).inflated(1).intersection(Rect::of(resolution))};
    // Several frames may be drawn before one is copied, so their rectangles add up. After a resize
    // the old ones are in the pixels of a frame that is gone, and the new one covers everything.
    _uncopied = _uncopied && !isResized ? _uncopied->united(pass.scissor) : pass.scissor;
    _frame->bindAsTarget();
    // Set before clearing, as glClear respects the scissor and the rest of the frame has to
    // survive.
    applyScissor(pass.scissor);
    clearTo(background);
    draw(pass);
    return true;
}

// Needs a frame, so drawFrame has to come first. When the window still holds the last copy, just
// what was drawn since is copied. With nothing new that rectangle is empty, and the blit below is
// skipped.
void Renderer::copyFrameToWindow(PixelSize windowSize, bool holdsLastCopy) {
    const Rect whole = Rect::of(_frame->size());
    const Rect copied = holdsLastCopy ? _uncopied.value_or(Rect{}).intersection(whole) : whole;
    _uncopied.reset();
    // Centres the frame: 800 pixels in a window of 1000 start at 100. A frame larger than the
    // window gets a negative offset and loses its edges evenly.
    const int left = (windowSize.width - _frame->size().width) / 2;
    const int bottom = (windowSize.height - _frame->size().height) / 2;
    _frame->bindAsTarget();
    // Redirects the drawing side alone, so the frame stays bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The bars around a smaller frame are painted when the window's old pixels cannot be relied
    // on. Otherwise they are still there from an earlier copy.
    if (!holdsLastCopy && windowSize != _frame->size())
        clearTo(BLACK);
    // Rounded outwards, so that a pixel that changed in part is copied whole.
    const auto x0 = static_cast<GLint>(std::floor(copied.x));
    const auto y0 = static_cast<GLint>(std::floor(copied.y));
    const auto x1 = static_cast<GLint>(std::ceil(copied.right()));
    const auto y1 = static_cast<GLint>(std::ceil(copied.bottom()));
    if (x1 > x0 && y1 > y0)
        glBlitFramebuffer(x0, y0, x1, y1, left + x0, bottom + y0, left + x1, bottom + y1, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
}

// Rows are stored lowest first, so row y goes to height - 1 - y. Alpha is then forced to full,
// since a quad written without blending can leave the frame partly transparent, while a window
// shows it opaque.
Bitmap Renderer::readFrame() {
    const Bitmap stored = _frame->read();
    Bitmap upright(stored.width(), stored.height());
    for (int y = 0; y < stored.height(); ++y)
        upright.copyPixels(stored.cropped(0, y, stored.width(), 1), 0, stored.height() - 1 - y);
    for (Pixel& pixel : upright.pixels())
        pixel |= premultiplied(BLACK, 1);
    return upright;
}

// Draws one state per call, so that the caller can spread the pauses, and tells whether more
// remain. With seven states, the seventh call draws the last one and returns false, as do later
// calls, which draw nothing.
bool Renderer::prepareNextState() {
    if (_preparedStates == std::size(PREPARED_STATES))
        return false;
    // The driver does its compiling at the draw call itself, so a target of one pixel is enough.
    if (!_scratch)
        _scratch = std::make_unique<GpuTexture>(_context, PixelSize{1, 1});
    const DrawList drawing = drawingIn(PREPARED_STATES[_preparedStates++]);
    prepareSurfaces(drawing);
    draw({drawing, *_scratch, stretching(drawing.area(), _scratch->size()), Rect::of(_scratch->size())});
    return _preparedStates < std::size(PREPARED_STATES);
}

void Renderer::prepareSurfaces(const DrawList& list) {
    // All are marked first, so that none that the list shows is moved out of the room for another.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.state.surface)
            batch.state.surface->_lastPrepared = _framesDrawn;
    }
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.state.surface)
            prepare(*batch.state.surface);
    }
}

// Leaves the surface on a page or with a texture of its own, its recorded drawings painted. One
// that has its place already and nothing pending passes through unchanged.
void Renderer::prepare(Surface& surface) {
    if (surface._isLasting && !surface._gpuTexture && surface._page.expired() && surface._pendingDrawings.empty())
        placeLasting();
    // Part copies hold the pixels from before the pending drawings, and would go on showing them.
    if (!surface._pendingDrawings.empty())
        surface._partCopies.clear();
    // A page is shared, so it does not serve as a target here. The pixels are copied out while the
    // slot still belongs to the surface, and then the place is given up.
    if (!surface._pendingDrawings.empty() && !surface._page.expired()) {
        if (!surface._gpuTexture)
            copyOutOfPage(surface);
        surface.leavePage();
    }
    if (!surface._gpuTexture && surface._page.expired()) {
        Bitmap pixels = surface.takeSource();
        // A surface without pixels of its own gets a transparent texture, and one with pending
        // drawings needs a texture to draw into. When placeInRoom fails it has not moved the
        // bitmap, so the pixels are still there to upload.
        if (pixels.isEmpty() || !surface._pendingDrawings.empty() || !placeInRoom(surface, pixels))
            surface._gpuTexture = std::make_unique<GpuTexture>(_context, surface.size(), std::move(pixels));
    }
    // The list is taken out before the loop, so a drawing that leads back to this surface finds
    // nothing pending and the recursion ends.
    for (const DrawList& drawing : std::exchange(surface._pendingDrawings, {})) {
        // Surfaces shown in the drawing come first: preparing them may run draw, which overwrites
        // the shared runs and quads.
        prepareSurfaces(drawing);
        draw({drawing, *surface._gpuTexture, stretching(drawing.area(), surface.size()), Rect::of(surface.size())});
    }
}

// Packs all lasting surfaces still waiting onto one new page, in whichever width takes the least
// memory. Those that fit nowhere are left as they are, and prepare goes on to find them another
// place.
void Renderer::placeLasting() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    std::vector<Surface*> placed;
    std::vector<PixelSize> sizes;
    // Emptying the list means that each surface is considered here once, whether or not it gets a
    // slot.
    for (Surface* surface : std::exchange(Surface::unplacedLasting(), {})) {
        const PixelSize size = surface->size();
        const int border = 2 * TexturePage::BORDER;
        // Passes over surfaces that have a place by now or wait to be drawn into, and those too
        // large even for the widest page with a border on both sides.
        if (surface->_pendingDrawings.empty() && !surface->_gpuTexture && surface->_page.expired() &&
            size.width + border <= PAGE_WIDTHS[2] && size.height + border <= largest) {
            placed.push_back(surface);
            sizes.push_back(size);
        }
    }
    // Added last, so that its slot is the last of the layout, and the slots before it keep the
    // same indices as the surfaces.
    sizes.push_back(TexturePage::WHITE_SIZE);

    // The first page has the room: the pictures marked later are few, and come once.
    const int room = _pages.empty() ? ROOM_ROWS : 0;
    const auto areaOf = [](const TexturePage::Layout& layout, int rows) {
        return 1L * layout.size.width * (layout.size.height + rows);
    };
    std::optional<TexturePage::Layout> best;
    for (const int width : PAGE_WIDTHS) {
        if (width > largest)
            break;
        // A width narrower than the widest picture with its borders cannot be laid out at all.
        if (std::any_of(sizes.begin(), sizes.end(),
                        [width](PixelSize size) { return size.width + 2 * TexturePage::BORDER > width; }))
            continue;
        TexturePage::Layout layout = TexturePage::layOut(sizes, width);
        // The room counts towards the cost, which favours narrow pages: 1024 wide with 1000 rows
        // and 640 of room is 1,679,360 pixels, against 2,129,920 for 2048 wide with 400 rows. On a
        // tie the narrower one stays.
        if (layout.size.height + room <= largest && (!best || areaOf(layout, room) < areaOf(*best, room)))
            best = std::move(layout);
    }
    // What no page could hold keeps a texture of its own.
    if (!best)
        return;
    const int height = best->size.height;
    const int pageHeight = height + room;
    // Free space is made up of the gaps between the pictures and, on the first page, a strip
    // beneath them. With 900 rows of pictures the strip starts at row 900 and the page is 1540
    // high.
    std::vector<PageSlot> rooms = best->pockets;
    if (pageHeight > height)
        rooms.push_back({0, height, best->size.width, pageHeight - height});
    const auto& page = _pages.emplace_back(
        std::make_shared<TexturePage>(_context, PixelSize{best->size.width, pageHeight}, best->slots.back(), rooms));
    for (std::size_t index = 0; index < placed.size(); ++index) {
        Surface& surface = *placed[index];
        Bitmap pixels = surface.takeSource();
        if (pixels.isEmpty())
            continue;
        page->write(best->slots[index], std::move(pixels));
        surface._page = page;
        surface._slot = best->slots[index];
    }
}

// Tries free space on each page first, then the space that unseen pictures would give up there.
// The bitmap is moved from only on success. On false the caller still has its pixels.
bool Renderer::placeInRoom(Surface& surface, Bitmap& pixels) {
    for (const auto& page : _pages) {
        std::optional<PageSlot> slot = page->place(surface.size());
        if (!slot)
            slot = makeRoom(*page, surface.size());
        if (slot) {
            page->write(*slot, std::move(pixels));
            surface._page = page;
            surface._slot = *slot;
            surface._isInRoom = true;
            Surface::inRoom().push_back(&surface);
            return true;
        }
    }
    return false;
}

std::optional<PageSlot> Renderer::makeRoom(TexturePage& page, PixelSize size) {
    // A screen that has gone may leave pictures behind, held by whatever has not let go of them yet: the screen that
    // comes is worth the room more than they are.
    std::vector<Surface*> unseen;
    for (Surface* held : Surface::inRoom()) {
        // Spares whatever the current frame shows, which prepareSurfaces has marked beforehand,
        // and leaves pictures on other pages alone, as moving them would free nothing here.
        if (held->_lastPrepared != _framesDrawn && held->_page.lock().get() == &page)
            unseen.push_back(held);
    }
    const auto areaOf = [](const Surface* surface) { return 1L * surface->size().width * surface->size().height; };
    // Largest first, so that few pictures have to be moved before the new one fits.
    std::stable_sort(unseen.begin(), unseen.end(),
                     [&](const Surface* one, const Surface* other) { return areaOf(one) > areaOf(other); });
    // Each picture gets its own texture before its slot is released, so its pixels are not lost to
    // the newcomer. The moves stand even if there is still no place in the end.
    for (Surface* moved : unseen) {
        if (!moved->_gpuTexture)
            copyOutOfPage(*moved);
        moved->leavePage();
        if (auto slot = page.place(size))
            return slot;
    }
    return std::nullopt;
}

// The surface has to be on a page. It stays there too, so it may have both: the page for ordinary
// drawing and its own texture for trilinear. The slot includes the border, so the picture itself
// starts one border further in. The copy covers the whole texture, which is why its contents can
// start undefined.
void Renderer::copyOutOfPage(Surface& surface) {
    const auto page = surface._page.lock();
    const PageSlot& slot = surface._slot;
    const int border = TexturePage::BORDER;
    surface._gpuTexture =
        std::make_unique<GpuTexture>(_context, surface.size(), Bitmap(), GpuTexture::Contents::Undefined);
    surface._gpuTexture->copy(page->texture(), slot.x + border, slot.y + border, surface.size().width,
                              surface.size().height, 0, 0);
}

Renderer::Source Renderer::sourceFor(const DrawList& list, const DrawList::Batch& batch) {
    const DrawState& state = batch.state;
    Surface* surface = state.surface.get();
    if (!surface)
        return {};
    const auto page = surface->_page.lock();
    // The page comes first, even for a surface that also has its own texture, because pictures on
    // one page can share a draw call.
    if (page && state.smoothing != Smoothing::Trilinear)
        return {&page->texture(), page.get(), &surface->_slot};
    // Smaller copies of a page would blend neighbours into the picture.
    if (page && !surface->_gpuTexture) {
        if (const Surface::PartCopy* part = partCopyFor(*surface, list, batch))
            return {part->texture.get(), nullptr, nullptr, &part->area};
    }
    if (!surface->_gpuTexture)
        copyOutOfPage(*surface);
    return {surface->_gpuTexture.get()};
}

// Finds or makes a small texture for just the part of a page picture that the batch shows, so that
// mipmaps need not be built for all of it. Returns null when the whole picture should serve
// instead.
const Surface::PartCopy* Renderer::partCopyFor(Surface& surface, const DrawList& list, const DrawList::Batch& batch) {
    // A few pixels around the part, so that its edges blend with what lies beside them as in the whole picture.
    constexpr int MARGIN = 4;
    constexpr int ALIGNMENT = 16;
    constexpr std::size_t MOST_PARTS = 8;
    constexpr long MOST_SHARE = 16;
    const PixelSize size = surface.size();
    // Starts with the bounds inside out, so that the first vertex sets all four. A batch without
    // quads keeps them that way and is turned down below.
    float left = 1;
    float top = 1;
    float right = 0;
    float bottom = 0;
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
        for (const Vertex& vertex : list.quads()[quad]) {
            left = std::min(left, vertex.u);
            top = std::min(top, vertex.v);
            right = std::max(right, vertex.u);
            bottom = std::max(bottom, vertex.v);
        }
    }
    // Its corners on a grid of the first levels' blocks, so that its smaller copies average the same pixels as those
    // of the whole picture would.
    const auto pixel = [](float share, int side, int margin) {
        // At a side of 1000, a left share of 0.25 is pixel 250, less the margin 246, and rounds
        // down to 240. A right share of 0.5 is 500, plus five 505, and rounds up to 512. The clamp
        // keeps both within the picture.
        const int edge = static_cast<int>(std::floor(share * static_cast<float>(side))) + margin;
        return std::clamp(margin < 0 ? edge / ALIGNMENT * ALIGNMENT : (edge + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT, 0,
                          side);
    };
    const int x0 = pixel(left, size.width, -MARGIN);
    const int y0 = pixel(top, size.height, -MARGIN);
    // The far edges get one pixel more than the margin, to make up for the fraction that floor
    // dropped.
    const PageSlot wanted{x0, y0, pixel(right, size.width, MARGIN + 1) - x0,
                          pixel(bottom, size.height, MARGIN + 1) - y0};
    // A large part is worth no copy of its own: the whole picture serves it, and the parts beside it.
    if (wanted.width <= 0 || wanted.height <= 0 ||
        1L * wanted.width * wanted.height * MOST_SHARE > 1L * size.width * size.height)
        return nullptr;
    for (const Surface::PartCopy& part : surface._partCopies) {
        // A copy that covers more than is wanted will do as well, since the caller works out
        // coordinates from the copy's own area.
        if (part.area.contains(wanted))
            return &part;
    }
    // Bounds the memory a surface can take up this way. Further parts are drawn from the whole
    // picture.
    if (surface._partCopies.size() == MOST_PARTS)
        return nullptr;
    const auto page = surface._page.lock();
    const int border = TexturePage::BORDER;
    auto texture = std::make_unique<GpuTexture>(_context, PixelSize{wanted.width, wanted.height}, Bitmap(),
                                                GpuTexture::Contents::Undefined);
    texture->copy(page->texture(), surface._slot.x + border + wanted.x, surface._slot.y + border + wanted.y,
                  wanted.width, wanted.height, 0, 0);
    return &surface._partCopies.emplace_back(Surface::PartCopy{wanted, std::move(texture)});
}

bool Renderer::joinable(const Run& run, const DrawList::Batch& batch, const Source& source, double mostPlainArea) {
    // Plain colour goes with plain colour, and with a page, where it reads white, as long as it covers little: reading
    // a texture costs at every pixel.
    const auto isSmall = [mostPlainArea](const Rect& bounds) { return bounds.width * bounds.height <= mostPlainArea; };
    // Neither reads a texture, so size does not matter here.
    if (!run.texture && !source.texture)
        return true;
    // Only a page has a white patch to read, so plain colour cannot join a run with a texture of
    // its own. In a picture of 800 by 600 the limit is 30,000 pixels, or 200 by 150.
    if (!source.texture)
        return run.page && isSmall(batch.bounds);
    // The reverse case: the whole plain run so far would have to read from the page, so its united
    // bounds are measured.
    if (!run.texture)
        return source.page && isSmall(run.bounds);
    return run.texture == source.texture && run.state->smoothing == batch.state.smoothing;
}

// Merges neighbouring batches that can share a draw call, and rewrites texture coordinates to suit
// the texture each run reads. The runs point at states inside the list, so the list has to outlive
// their use.
void Renderer::gatherRuns(const DrawList& list) {
    _runs.clear();
    _quads.assign(list.quads().begin(), list.quads().end());
    const double mostPlainArea = list.area().width * list.area().height * MOST_PLAIN_SHARE;
    // Which run each batch joined, and where in its page its picture is.
    std::vector<std::pair<std::size_t, const PageSlot*>> placed;
    for (const DrawList::Batch& batch : list.batches()) {
        const DrawState& state = batch.state;
        // Only the latest run is a candidate. Joining an earlier one would change the order in
        // which quads cover each other.
        Run* run = _runs.empty() ? nullptr : &_runs.back();
        const Source source = sourceFor(list, batch);
        const bool joins = run && drawsAlike(*run->state, state) && joinable(*run, batch, source, mostPlainArea);
        if (!joins) {
            _runs.push_back({&state, source.texture, source.page, batch.firstQuad, 0, batch.bounds});
        } else if (!run->texture && source.texture) {
            // Plain colour so far: the run reads from the page from now on.
            run->state = &state;
            run->texture = source.texture;
            run->page = source.page;
        }
        Run& joined = _runs.back();
        joined.quadCount += batch.quadCount;
        joined.bounds = joined.bounds.united(batch.bounds);
        placed.emplace_back(_runs.size() - 1, source.slot);
        if (source.part) {
            const PixelSize size = state.surface->size();
            const PageSlot& part = *source.part;
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                // Turns shares of the whole picture into shares of the part: 0.3 of a width of
                // 1000 is pixel 300, and in a part 272 wide that starts at 240 it becomes 60 /
                // 272, about 0.22.
                for (Vertex& vertex : _quads[quad]) {
                    vertex.u = (vertex.u * static_cast<float>(size.width) - static_cast<float>(part.x)) /
                               static_cast<float>(part.width);
                    vertex.v = (vertex.v * static_cast<float>(size.height) - static_cast<float>(part.y)) /
                               static_cast<float>(part.height);
                }
            }
        }
    }

    // Waits until all runs are settled, since a plain batch may find out only from a later one
    // that its run reads from a page.
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const TexturePage* page = _runs[placed[index].first].page;
        if (!page)
            continue;
        const DrawList::Batch& batch = list.batches()[index];
        const PageSlot* slot = placed[index].second;
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            for (Vertex& vertex : _quads[quad]) {
                // Plain colour takes all corners from the white patch, which leaves its tint
                // unchanged when multiplied.
                const Point texCoords = slot ? page->toPage(*slot, {vertex.u, vertex.v}) : page->white();
                vertex.u = static_cast<float>(texCoords.x);
                vertex.v = static_cast<float>(texCoords.y);
            }
        }
    }
}

void Renderer::draw(const Pass& pass) {
    // Comes before the target is bound, because finding sources may copy pictures out of a page
    // and so bind other framebuffers.
    gatherRuns(pass.list);
    pass.target.bindAsTarget();
    glViewport(0, 0, pass.target.size().width, pass.target.size().height);
    // All quads go up at once, and each run then draws its own stretch of them.
    uploadQuads(_quads);
    for (const Run& run : _runs)
        drawRun(pass, run);
}

void Renderer::drawRun(const Pass& pass, const Run& run) {
    const DrawState& state = *run.state;
    const Rect scissor = state.clip ? pass.scissor.intersection(pass.toPixels.boundsOf(*state.clip)) : pass.scissor;
    // A run wholly outside the pixels being repainted would only cost its draw call.
    if (scissor.isEmpty() || !scissor.intersects(pass.toPixels.boundsOf(run.bounds).inflated(1)))
        return;

    // Made current before the colour matrix is set, since uniforms go to the program in use.
    const QuadProgram& program = programFor(state, run.texture != nullptr);
    program.use(pass.toPixels.then(pixelsToClipSpace(pass.target.size())));
    if (state.colorMatrix)
        program.setColorMatrix(*state.colorMatrix);
    if (run.texture)
        run.texture->bindAsSource(state.smoothing);
    applyBlendMode(state.blendMode);
    applyScissor(scissor);
    // Quads are addressed through the index buffer: a run of 2 quads from quad 5 draws 12 indices,
    // starting at byte 5 * 24 = 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                   bufferOffset(run.firstQuad * sizeof QUAD_INDICES));
    ++_drawCalls;
}

void Renderer::uploadQuads(const std::vector<QuadVertices>& quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertices)), quads.data(),
                 GL_STREAM_DRAW);
    // The indices are the same for any picture, so the buffer is rebuilt only when there are more
    // quads than it has covered so far.
    if (quads.size() <= _indexedQuads)
        return;

    // Rounded up to a power of two, so that a slowly growing picture does not rebuild it each
    // time: 100 quads make room for 128. The second quad's indices are 4, 5, 6, 6, 5, 7.
    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

const QuadProgram& Renderer::programFor(const DrawState& state, bool textured) {
    const QuadProgram::Features features{textured, state.colorMatrix.has_value()};
    // Each mix of features has its own slot from 0 to 3: textured alone is 1, textured with a
    // colour matrix 3. A program is built when first needed, and that can throw if the driver
    // refuses it.
    auto& program = _programs[(features.textured ? 1U : 0U) + (features.colorMatrix ? 2U : 0U)];
    if (!program)
        program = std::make_unique<QuadProgram>(features);
    return *program;
}

} // namespace platform
