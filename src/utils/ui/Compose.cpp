#include "utils/ui/Compose.h"

#include "core/GpuAssets.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace utils {
namespace {

/// The share of a title's field that a one-line title leaves clear at each end. The field spans the plank that the
/// title is written on, whose nails sit at its ends: a title that reaches them reads as squeezed in.
constexpr double TITLE_END_ROOM = 0.06;
/// Ink does not shrink quite in step with the font, so the size is corrected a few times at most.
constexpr int TITLE_FIT_STEPS = 3;

} // namespace

void fitTitleBetweenEnds(TextField& field, double size) {
    field.setFontSize(size);
    const double room = field.localBounds().width * (1 - 2 * TITLE_END_ROOM);
    for (int step = 0; step < TITLE_FIT_STEPS && field.lineCount() == 1; ++step) {
        const double ink = field.inkBounds().width;
        if (ink <= room)
            return;
        field.setFontSize(field.shownFontSize() * room / ink);
    }
}

namespace {

void scaleBy(Node& node, double factor) {
    if (std::isfinite(factor))
        node.setScale(node.scaleX() * factor, node.scaleY() * factor);
}

} // namespace

Ref<Sprite> addSprite(AnyContainer parent, double x, double y) {
    return addAt(parent, make<Sprite>(), x, y);
}

Ref<Quad> addQuad(AnyContainer parent, const Rect& area, Color color, double alpha) {
    const auto quad = make<Quad>(area.width, area.height, color);
    quad->setAlpha(alpha);
    return addAt(parent, quad, area.x, area.y);
}

Ref<Image> makeImage(std::string_view textureName) {
    return make<Image>(GpuAssets::getTexture(textureName));
}

Ref<QuadBatch> makeMirroredHalves(std::string_view textureName, double seam) {
    const auto half = makeImage(textureName);
    const auto batch = make<QuadBatch>();
    batch->add(half);
    batch->add(half, Matrix::scaling(-1, 1).then(Matrix::translation(2 * half->width() - seam, 0)));
    return batch;
}

Ref<Image> addImage(AnyContainer parent, std::string_view textureName, double x, double y) {
    return addAt(parent, makeImage(textureName), x, y);
}

Ref<Image> addCenteredImage(AnyContainer parent, std::string_view textureName, double x, double y) {
    const auto image = addImage(parent, textureName, x, y);
    image->alignPivot();
    return image;
}

void changeImage(Image& image, std::string_view textureName) {
    changeImage(image, GpuAssets::getTexture(textureName));
}

void changeImage(Image& image, Ref<Texture> texture) {
    image.setTexture(std::move(texture));
    image.readjustSize();
}

double stageWidth() {
    return Display::stage().stageWidth();
}

double stageHeight() {
    return Display::stage().stageHeight();
}

Rect stageRect() {
    return {0, 0, stageWidth(), stageHeight()};
}

double wholeHalf(double difference) {
    return std::floor(std::trunc(difference) / 2);
}

void centerIn(AnyNode node, const Rect& area) {
    centerHorizontally(node, area.center().x);
    centerVertically(node, area.center().y);
}

// Whole pixels keep pictures of text sharp.
void centerHorizontally(AnyNode node, double centerX) {
    node.pointer->setX(std::round(node.pointer->x() + centerX - node.pointer->bounds().center().x));
}

void centerVertically(AnyNode node, double centerY) {
    node.pointer->setY(std::round(node.pointer->y() + centerY - node.pointer->bounds().center().y));
}

void scaleToWidth(AnyNode node, double width) {
    scaleBy(*node.pointer, width / node.pointer->width());
}

void scaleToHeight(AnyNode node, double height) {
    scaleBy(*node.pointer, height / node.pointer->height());
}

void shrinkToFit(AnyNode node, double maxWidth, double maxHeight) {
    const Rect bounds = node.pointer->bounds();
    scaleBy(*node.pointer, std::min({1.0, maxWidth / bounds.width, maxHeight / bounds.height}));
}

void onRelease(AnyNode node, const Callback<>& action) {
    node.pointer->addEventListener(TouchEvent::ENDED, action);
}

} // namespace utils
