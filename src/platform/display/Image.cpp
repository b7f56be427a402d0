/*
 * A quad whose tile carries the texture; size and texture are set apart from each other, so the
 * constructor assigns the texture first and then measures it.
 */
#include "platform/display/Image.h"

namespace platform {

Image::Image(Ref<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
    readjustSize();
}

Ref<Image> Image::fromBitmap(Bitmap bitmap, double scale) {
    return make<Image>(Texture::fromBitmap(std::move(bitmap), scale));
}

// Without a texture the image shrinks to an empty rectangle at the origin.
void Image::readjustSize() {
    _tile.setRect(texture() ? texture()->rect() : Rect{});
}

// The temporary tile only serves to split the rectangle into its four corner points.
void Image::setTexCoords(const Rect& fractions) {
    const Tile corners(fractions);
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
        setTexCoords(corner, corners[corner].position);
}

void Image::tearDown() {
    setTexture(nullptr);
    Quad::tearDown();
}

void Image::render(Painter& painter) {
    if (texture())
        Quad::render(painter);
}

} // namespace platform
