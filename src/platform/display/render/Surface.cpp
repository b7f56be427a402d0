/*
 * Holds what a picture is made from until that source is taken, and counts the bytes of the living
 * surfaces. Drawings are only queued here, in order; a shared surface is left alone and becomes
 * the first drawing of a new one. Two lists of raw pointers tell which surfaces wait for a page
 * and which hold a slot in a room, so a surface strikes itself off both as it goes.
 */
#include "platform/display/render/Surface.h"

#include "platform/NeverDestroyed.h"
#include "platform/display/Atf.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/TexturePage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::size_t livingBytes = 0;

DrawList copyOf(std::shared_ptr<Surface> surface) {
    constexpr Pixel UNTINTED = premultiplied(WHITE, 1);
    const auto width = static_cast<float>(surface->size().width);
    const auto height = static_cast<float>(surface->size().height);
    DrawList list;
    list.reset(Rect::of(surface->size()));
    list.add({{{0, 0, 0, 0, UNTINTED},
               {width, 0, 1, 0, UNTINTED},
               {0, height, 0, 1, UNTINTED},
               {width, height, 1, 1, UNTINTED}}},
             {std::move(surface), BlendMode::None, Smoothing::None});
    return list;
}

} // namespace

Surface::Surface(PixelSize size)
    : _size{std::clamp(size.width, 1, Bitmap::MAX_SIDE), std::clamp(size.height, 1, Bitmap::MAX_SIDE)} {
    // The other constructors delegate here, so each surface is counted once, after its sides are
    // clamped.
    livingBytes += byteCount();
}

Surface::Surface(Bitmap bitmap) : Surface(bitmap.size()) {
    _source = std::move(bitmap);
}

Surface::Surface(std::shared_ptr<const Bytes> atf, PixelSize size) : Surface(size) {
    _source = std::move(atf);
}

Surface::~Surface() {
    livingBytes -= byteCount();
    std::erase(unplacedLasting(), this);
    leavePage();
}

void Surface::leavePage() {
    if (_isInRoom) {
        std::erase(inRoom(), this);
        // The page is held weakly and may have gone first; then there is no slot to give back.
        if (const auto page = _page.lock())
            page->release(_slot);
    }
    _page.reset();
    _isInRoom = false;
}

void Surface::markLasting() {
    if (_isLasting || _gpuTexture || !_page.expired())
        return;
    _isLasting = true;
    unplacedLasting().push_back(this);
}

std::vector<Surface*>& Surface::unplacedLasting() {
    static NeverDestroyed<std::vector<Surface*>> surfaces;
    return *surfaces;
}

std::vector<Surface*>& Surface::inRoom() {
    static NeverDestroyed<std::vector<Surface*>> surfaces;
    return *surfaces;
}

// The count includes the pointer passed in, so a caller has to move its own in to get the same
// surface back; a kept copy makes it 2 and leads to a new surface.
std::shared_ptr<Surface> Surface::drawnOver(std::shared_ptr<Surface> surface, DrawList drawing) {
    if (surface.use_count() > 1) {
        auto copy = std::make_shared<Surface>(surface->size());
        copy->_pendingDrawings.push_back(copyOf(surface));
        surface = std::move(copy);
    }
    surface->_pendingDrawings.push_back(std::move(drawing));
    return surface;
}

std::size_t Surface::totalBytes() {
    return livingBytes;
}

std::size_t Surface::byteCount() const {
    return static_cast<std::size_t>(_size.width * _size.height) * sizeof(Pixel);
}

Bitmap Surface::takeSource() {
    // The exchange leaves an empty bitmap behind, so a second call yields no pixels.
    auto source = std::exchange(_source, Bitmap());
    if (auto* bitmap = std::get_if<Bitmap>(&source))
        return std::move(*bitmap);
    return decodeAtf(*std::get<std::shared_ptr<const Bytes>>(source)).value_or(Bitmap());
}

} // namespace platform
