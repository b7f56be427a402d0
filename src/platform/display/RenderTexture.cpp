/*
 * Gives a texture blank pixels and lays drawings of nodes over them, gathering their captions as
 * well.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/render/ListPainter.h"
#include "platform/display/render/Surface.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int pixelsFor(double length) {
    // Bounds that come out a hair above a whole number must not cost a further row of pixels.
    constexpr double TOLERANCE = 1e-6;
    // A length of 10.0000001 gives 10 and 10.2 gives 11. The cap is applied before the cast, and
    // zero or negative lengths give 0.
    return length > 0 ? static_cast<int>(std::min(std::ceil(length - TOLERANCE), 1.0 * Bitmap::MAX_SIDE)) : 0;
}

} // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : Texture(std::make_shared<Surface>(PixelSize{pixelsFor(width * scale), pixelsFor(height * scale)}), scale) {}

void RenderTexture::draw(AnyNode node) {
    if (node.pointer)
        draw(node, node.pointer->transform());
}

void RenderTexture::draw(AnyNode node, const Matrix& matrix, double alpha) {
    if (!node.pointer || isDisposed())
        return;
    DrawList drawing;
    drawing.reset(rect());
    ListPainter(drawing).paint(*node.pointer, matrix, alpha);
    for (Caption& caption : captionsOf(*node.pointer, matrix)) {
        if (caption.bounds.intersects(rect()))
            _captions.push_back(std::move(caption));
    }
    // Assigned directly because `setSurface` would clear the captions, including those just
    // gathered.
    _surface = Surface::drawnOver(std::move(_surface), std::move(drawing));
}

void RenderTexture::clear() {
    // The blank surface keeps the old pixel size, and `setSurface` drops the captions along with
    // the picture.
    if (!isDisposed())
        setSurface(std::make_shared<Surface>(_surface->size()));
}

} // namespace platform
