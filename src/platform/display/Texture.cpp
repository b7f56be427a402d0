/*
 * Ties logical sizes and regions to a shared surface of pixels. A region holds a reference to the
 * whole picture and a fractional area, but no surface of its own, so replacing the whole's surface
 * shows through every region.
 */
#include "platform/display/Texture.h"

#include "platform/display/Atf.h"
#include "platform/display/render/Surface.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

// Null both for missing bytes and for bytes that `inspectAtf` refuses.
std::shared_ptr<Surface> surfaceOfAtf(std::shared_ptr<const Bytes> atf) {
    const auto size = atf ? inspectAtf(*atf) : std::nullopt;
    return size ? std::make_shared<Surface>(std::move(atf), *size) : nullptr;
}

} // namespace

// The sizes are read from the member, as the parameter has been moved from by then. At scale 2,
// 200 pixels give a width of 100.
Texture::Texture(std::shared_ptr<Surface> surface, double scale)
    : _surface(std::move(surface)), _width(_surface->size().width / scale), _height(_surface->size().height / scale),
      _scale(scale) {}

// A region of a region refers straight to the whole picture, so one step always reaches the
// surface.
Texture::Texture(Texture& parent, const Rect& area)
    : _whole(parent._whole ? parent._whole : refOf(&parent)), _width(area.width), _height(area.height),
      _scale(parent._scale) {
    const Rect& outer = parent._surfaceArea;
    // For a parent 200 wide that covers 0.5 to 1 of the surface, an area at x 50 and 100 wide
    // starts at 0.625 and spans 0.25.
    _surfaceArea = Matrix::scaling(outer.width / parent._width, outer.height / parent._height)
                       .then(Matrix::translation(outer.x, outer.y))
                       .boundsOf(area);
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Copied out before the bitmap is moved into the surface.
    std::vector<Caption> captions = bitmap.captions();
    const Ref<Texture> texture = make<Texture>(std::make_shared<Surface>(std::move(bitmap)), scale);
    // Turns pixels into logical units: at scale 2, x 100 becomes 50.
    for (const Caption& caption : captions)
        texture->_captions.push_back(caption.mapped(Matrix::scaling(1 / scale, 1 / scale)));
    return texture;
}

Ref<Texture> Texture::fromAtf(std::shared_ptr<const Bytes> atf, double scale) {
    auto surface = surfaceOfAtf(std::move(atf));
    return surface ? make<Texture>(std::move(surface), scale) : nullptr;
}

void Texture::fromAtfAsync(std::shared_ptr<const Bytes> atf, double scale, Callback<Ref<Texture>> done) {
    Loop::post([atf = std::move(atf), scale, done = std::move(done)] { done(fromAtf(atf, scale)); });
}

Ref<Texture> Texture::region(const Rect& area) {
    return make<Texture>(*this, area);
}

void Texture::upload(Bitmap bitmap) {
    setSurface(std::make_shared<Surface>(std::move(bitmap)));
}

bool Texture::uploadAtf(std::shared_ptr<const Bytes> atf) {
    // Made before anything is replaced, so a refused file leaves the old picture in place.
    auto surface = surfaceOfAtf(std::move(atf));
    if (!surface)
        return false;
    setSurface(std::move(surface));
    return true;
}

void Texture::markLasting() const {
    if (surface())
        surface()->markLasting();
}

void Texture::setSurface(std::shared_ptr<Surface> surface) {
    Texture& whole = _whole ? *_whole : *this;
    if (whole.isDisposed())
        return;
    whole._surface = std::move(surface);
    // The old captions described the pixels just replaced.
    whole._captions.clear();
}

void Texture::tearDown() {
    _surface.reset();
    _captions.clear();
    Object::tearDown();
}

} // namespace platform
