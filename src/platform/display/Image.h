// A quad that shows a texture, at first at the texture's logical size. Without a texture it shows nothing.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public Quad {
public:
    explicit Image(Ref<Texture> texture = nullptr);

    /// An image on a new texture of its own.
    static Ref<Image> fromBitmap(Bitmap bitmap, double scale = 1);

    const Ref<Texture>& texture() const { return _tile.texture; }
    /// The image keeps its size.
    void setTexture(Ref<Texture> texture) { _tile.texture = std::move(texture); }
    /// Takes the size of the present texture; the scale stays.
    void readjustSize();

    /// Fractions of the texture, or of the region.
    Point texCoords(Corner corner) const { return _tile[corner].texCoords; }
    void setTexCoords(Corner corner, Point coords) { _tile[corner].texCoords = coords; }
    /// All four at once.
    void setTexCoords(const Rect& fractions);

    Smoothing smoothing() const { return _tile.smoothing; }
    void setSmoothing(Smoothing smoothing) { _tile.smoothing = smoothing; }

protected:
    void tearDown() override;
    void render(Painter& painter) override;
};

} // namespace platform
