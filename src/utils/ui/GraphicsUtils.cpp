/*
 * Completes symmetrical pictures by drawing one tinted part several times into a single batch,
 * each copy flipped by a matrix, and paints gradient discs into a bitmap without any texture.
 */
#include "utils/ui/GraphicsUtils.h"

#include "platform/display/Drawing.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "utils/ui/Compose.h"

namespace utils {
namespace {

Ref<Image> tinted(const Ref<Texture>& texture, Color color) {
    const auto image = make<Image>(texture);
    image->setColor(color);
    return image;
}

/// Mirrors about the image's right edge, its bottom edge, or both.
Matrix mirroring(const Image& image, bool across, bool down) {
    // Scaling by -1 throws the image to the far side of the origin, and moving it by twice its
    // size brings it back beside the original. For a width of 50, x = 0 lands on 100 and x = 50
    // stays at 50, so the two edges meet.
    return Matrix::scaling(across ? -1 : 1, down ? -1 : 1)
        .then(Matrix::translation(across ? 2 * image.width() : 0, down ? 2 * image.height() : 0));
}

} // namespace

Ref<QuadBatch> GraphicsUtils::create4partsImage(const Ref<Texture>& texture, Color color, double alpha) {
    const auto quarter = tinted(texture, color);
    const auto batch = make<QuadBatch>();
    // The order is upper left, upper right, lower left, lower right, and the batch ends up twice
    // as wide and high as the texture.
    for (const bool down : {false, true})
        for (const bool across : {false, true})
            batch->add(quarter, mirroring(*quarter, across, down), alpha);
    return batch;
}

Ref<QuadBatch> GraphicsUtils::create2partsImage(const Ref<Texture>& texture, Color color, bool vertical) {
    const auto half = tinted(texture, color);
    const auto batch = make<QuadBatch>();
    batch->add(half);
    batch->add(half, mirroring(*half, !vertical, vertical));
    return batch;
}

Ref<Image> GraphicsUtils::createGradientCircle(int radius, Color color, Color color2, double alpha1, double alpha2) {
    // The bitmap just encloses the disc: a radius of 20 gives 40 by 40 pixels with the centre at
    // (20, 20).
    Bitmap bitmap(2 * radius, 2 * radius);
    const Fill gradient = Fill::radial(bitmap.rect(), {{0, color, alpha1}, {1, color2, alpha2}});
    Drawing().circle(bitmap.rect().center(), radius, gradient).drawInto(bitmap);
    return Image::fromBitmap(std::move(bitmap));
}

Ref<QuadBatch> createSpacer(double width, Color tint) {
    const auto half = makeImage("line");
    half->setColor(tint);
    const auto batch = make<QuadBatch>();
    batch->add(half);
    // The second half is turned by 180 degrees, so it is flipped top to bottom as well. The width
    // is set once both halves are in, and so covers the pair.
    batch->add(half, Matrix::scaling(-1, -1).then(Matrix::translation(2 * half->width(), half->height())));
    batch->setWidth(width);
    return batch;
}

} // namespace utils
