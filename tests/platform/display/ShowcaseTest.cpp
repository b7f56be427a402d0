// One scene that uses every drawing feature of the display layer at once, so that a person can look at them together:
// set WHISKORA_SHOWCASE to the path of a PNG file and the scene is saved there. A few probes guard the picture itself.
#include "platform/display/ColorMatrix.h"
#include "platform/display/Display.h"
#include "platform/display/Drawing.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Window.h"
#include "platform/text/OutlineText.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color PLUM = 0x28101E;
constexpr Color CHEESE = 0xF5C542;
constexpr Color ACID = 0x7BD63A;
constexpr Color STEEL = 0x4A7FB5;
constexpr Color HOT = 0xF06A1D;
constexpr Color INK = 0x1A0A12;

template <class T>
Ref<T> put(Ref<T> node, double x, double y, Container& parent = Display::stage()) {
    node->setPosition(x, y);
    return parent.addChild(node);
}

/// A plate with a rim, a gradient body and a radial highlight, as the game's panels are drawn.
Bitmap plate() {
    Drawing drawing;
    // The outline is inset by 2, half the rim's width of 4, which leaves room for the rim within
    // 120 by 80.
    drawing.roundRect({2, 2, 116, 76}, 24, Fill::linear({0, 0}, {0, 80}, {{0, 0x5A3048}, {1, 0x2E1424}}), {4, INK});
    // The gradient's box is the square around the circle: 14 + 16 and 10 + 16 give its centre 30,
    // 26. The white fades to nothing at the edge, so no rim shows.
    drawing.circle({30, 26}, 16, Fill::radial({14, 10, 32, 32}, {{0, 0xFFFFFF, 0.8}, {1, 0xFFFFFF, 0}}));
    drawing.line({14, 60}, {106, 60}, {3, CHEESE});
    return drawing.toBitmap();
}

/// An arrow pointing right, with a clear background, to show mirroring and rotation.
Bitmap arrow() {
    Drawing drawing;
    // The shape spans 4 to 56 by 4 to 44, so its middle is 30, 24. Its shaft lies between y 14 and
    // 34.
    drawing.polygon({{4, 14}, {34, 14}, {34, 4}, {56, 24}, {34, 44}, {34, 34}, {4, 34}}, Fill::solid(ACID), {3, INK});
    return drawing.toBitmap();
}

// Renders the text once into a bitmap, so the image no longer depends on the OutlineText. A width
// of 0 leaves the text on one line.
Ref<Image> caption(std::string_view html, double size, Color color, double width = 0) {
    OutlineText text = OutlineText::html(html, {.font = "Open Sans", .size = size, .color = color, .bold = true});
    if (width > 0)
        text.wrapAt(width);
    text.setShadow({.distance = 2, .angle = 90, .color = INK});
    return Image::fromBitmap(text.toBitmap());
}

// Lays the scene out for a window of 540 by 400. The render texture is handed back through keep,
// so the caller decides how long its own reference lasts.
void buildScene(Ref<RenderTexture>& keep) {
    put(Image::fromBitmap(plate()), 10, 10);

    const auto tinted = put(Image::fromBitmap(plate()), 140, 10);
    tinted->setColor(ACID);
    const auto faded = put(Image::fromBitmap(plate()), 270, 10);
    faded->setAlpha(0.5);
    // The filter sits on the group, so the picture and the orange square both lose their colour
    // although neither has a filter itself.
    const auto grey = put(make<Sprite>(), 400, 10);
    grey->setFilter(ColorMatrix::saturation(0));
    put(Image::fromBitmap(plate()), 0, 0, *grey);
    put(make<Quad>(40, 40, HOT), 70, 30, *grey);

    put(Image::fromBitmap(arrow()), 10, 110);
    // Mirrored about its origin, the arrow reaches from x 130 back to 74.
    put(Image::fromBitmap(arrow()), 130, 110)->setScaleX(-1);
    const auto turned = put(Image::fromBitmap(arrow()), 170, 110);
    // The pivot is the arrow's middle. Moving the pivot alone would shift the picture, so the
    // position becomes 170 + 30, 110 + 24, and the arrow turns on the spot.
    turned->setPivot(30, 24);
    turned->setPosition(200, 134);
    turned->setRotation(1.2);

    const auto gradient = put(make<Quad>(120, 60), 270, 110);
    gradient->setCornerColor(Corner::TopLeft, ACID);
    gradient->setCornerColor(Corner::TopRight, STEEL);
    gradient->setCornerColor(Corner::BottomLeft, HOT);
    gradient->setCornerColor(Corner::BottomRight, CHEESE);

    // The outer clip covers 400 to 520 by 110 to 170 on the stage, the inner one 420 to 480 by 120
    // to 160. The steel square is larger than both, so its visible edges are those of the inner
    // clip.
    const auto outer = put(make<Sprite>(), 400, 110);
    outer->setClipRect(Rect{0, 0, 120, 60});
    const auto inner = put(make<Sprite>(), 20, 10, *outer);
    inner->setClipRect(Rect{0, 0, 60, 40});
    put(make<Quad>(200, 200, STEEL), -50, -50, *inner);
    // Belongs to the outer sprite, so the inner clip does not cut it. Its lower tip would reach y
    // 174 and is cut at 170.
    put(Image::fromBitmap(arrow()), 30, 20, *outer)->setBlendMode(BlendMode::Add);

    Bitmap soft = plate();
    soft.blur(6, 6, 2);
    put(Image::fromBitmap(soft), 10, 190);

    const auto batch = put(make<QuadBatch>(), 140, 190);
    const auto scratch = Image::fromBitmap(arrow());
    for (int index = 0; index < 4; ++index) {
        // One image is recoloured between the additions, so the batch has to take its colour and
        // picture at the moment of add.
        scratch->setColor(index % 2 == 0 ? ACID : HOT);
        batch->add(scratch, Matrix::translation(index * 28.0, index * 6.0));
    }

    keep = make<RenderTexture>(120, 80);
    // Plate and text are flattened into one texture, which is then shown upside down: with a scale
    // of -1 it reaches from y 270 up to 190.
    keep->draw(Image::fromBitmap(plate()));
    keep->draw(caption("<b>RT</b>", 28, CHEESE), Matrix::translation(40, 16));
    put(make<Image>(keep), 400, 270)->setScaleY(-1);

    // Covers markup within the text: an escaped ampersand, a colour that overrides the given one,
    // and accented letters.
    put(caption("Rats &amp; <font color=\"#7BD63A\">virus</font>, égouts, niño, coração", 20, 0xFFFFFF), 10, 290);
    put(caption("A long line of outline text wraps inside its box and keeps its accents: élan, mañana, ação.", 15,
                CHEESE, 300),
        10, 330);
}

TEST(SlowShowcase, EveryFeatureDrawsInOneScene) {
    Ref<RenderTexture> keep;
    // The scene, including what is drawn into the render texture, is built before there is a
    // window, so all of it has to wait for one.
    buildScene(keep);
    Window window{{.size = {540, 400}, .offscreen = true}};
    Display::setBackground(PLUM);
    const Bitmap shot = window.screenshot();
    // Without the variable nothing is written and just the probes count. With it, a failed save
    // fails the test.
    if (const char* path = std::getenv("WHISKORA_SHOWCASE")) {
        EXPECT_TRUE(shot.savePng(path));
    }

    // The mask drops the alpha bits. These probes are exact, so they sit on flat colour: 440, 140
    // is inside both clips but above the shaft of the added arrow.
    EXPECT_EQ(shot.pixel(5, 395) & WHITE, PLUM);
    EXPECT_EQ(shot.pixel(415, 115) & WHITE, PLUM) << "the inner clip lets nothing through outside itself";
    EXPECT_EQ(shot.pixel(440, 140) & WHITE, STEEL);
    EXPECT_NE(shot.pixel(30, 130) & WHITE, PLUM) << "the arrow is drawn";
    EXPECT_NE(shot.pixel(120, 130) & WHITE, PLUM) << "the mirrored arrow points left from its right edge";
    // No fixture clears the shared stage here. The checks above are EXPECTs, which do not leave
    // the test early, so this line is reached even when one of them fails.
    Display::stage().destroyChildren();
}

} // namespace
} // namespace platform
