/*
 * Draws a rounded face with a gradient, an outline, a shadow and a highlight into a bitmap, and
 * keeps the texture in the shared store under its name. Faces of one name share that texture, so
 * text is drawn on a copy.
 */
#include "utils/buttons/WhiskoraBackgroundBtn.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "core/UtilsDisplayGpu.h"
#include "platform/display/Drawing.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "utils/text/Labels.h"

namespace utils {
namespace {

constexpr double CORNER = 10;
constexpr double GRADIENT_HEIGHT = 120;
constexpr double SHADOW_ALPHA = 0.3;
constexpr double HIGHLIGHT_CORNER = 5;
constexpr double HIGHLIGHT_ALPHA = 0.4;

Bitmap drawFace(double width, double height, WhiskoraBackgroundBtn::Colors colors, Color borderColor) {
    const double c = DisplayScale::coef;
    const double s = DisplayScale::scale;

    Drawing face;
    // The gradient spans a fixed height, whatever the face's own. With a coefficient of 1, a face
    // 58 high ends at 60, so its lower edge shows the halfway colour and not the bottom one.
    const Fill gradient = Fill::linear({0, 0}, {0, GRADIENT_HEIGHT}, {{0, colors.top}, {1, colors.bottom}});
    // The shift by `2 * c` leaves room for the outline at the left and top.
    face.roundRect({2 * c, 2 * c, width, height}, CORNER, gradient, {2 * s, borderColor});
    const Rect outlined = face.bounds();

    const double togetherWidth = outlined.united({0, 0, width, height}).width;
    const Rect shadow{wholeHalf(togetherWidth - width), outlined.height - height + 3 * s, width, height};
    const Rect highlight{5 * c, 4 * c, outlined.width - 8 * c, 1.5 * c};

    Drawing group;
    // The order matters: the face covers all of the shadow but its edge, and the highlight lies
    // over the face.
    group.roundRect(shadow, CORNER, Fill::solid(BLACK, SHADOW_ALPHA))
        .add(face)
        .roundRect(highlight, HIGHLIGHT_CORNER, Fill::solid(WHITE, HIGHLIGHT_ALPHA));
    // The bounds give the size of the shapes, not their distance from zero; the extra `2 * s`
    // leaves pixels for that.
    Bitmap bitmap(static_cast<int>(group.bounds().width + 2 * s), static_cast<int>(group.bounds().height + 2 * s));
    group.drawInto(bitmap);
    return bitmap;
}

} // namespace

Ref<Texture> WhiskoraBackgroundBtn::textureFor(const std::string& name, double width, double height, Colors colors,
                                               Color borderColor) {
    const std::string key = "WhiskoraBtn" + name;
    // A texture that was disposed of counts as absent, and a fresh one takes over its key.
    if (const Ref<Texture> kept = GpuAssets::findTexture(key); !kept || kept->isDisposed())
        GpuAssets::addTexture(key, Texture::fromBitmap(drawFace(width, height, colors, borderColor)));
    return GpuAssets::getTexture(key);
}

WhiskoraBackgroundBtn::WhiskoraBackgroundBtn(const std::string& name, double width, double height, Colors colors,
                                             Color borderColor)
    : Image(textureFor(name, width, height, colors, borderColor)) {}

Ref<RenderTexture> WhiskoraBackgroundBtn::getBtn(const std::string& text, double textsize) {
    // Drawing on the shared texture itself would put this text on every face of the same name.
    const Ref<RenderTexture> picture = UtilsDisplayGpu::copyAsTexture(this);
    picture->draw(makeBitmapText(
        "VezeduRavurBmp", {.width = width(), .height = height(), .text = text, .size = textsize * DisplayScale::coef}));
    return picture;
}

} // namespace utils
