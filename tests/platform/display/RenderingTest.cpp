/*
 * Builds small scenes on the shared stage, paints them through an offscreen window of 200 by 120,
 * and checks the pixels, the number of recorded quads, the draw calls or whether a frame was
 * painted at all. Most of the cases hang nodes on the stage with put and read the result back with
 * expectPixels, whose screenshot takes in pending changes without a draw call beforehand. Stage,
 * overlay and background are global, so the fixture sets the ground before a test and clears the
 * nodes after it. The Textures tests at the end use neither fixture nor window and look at
 * captions, loading and lookup instead.
 */
#include "platform/Report.h"
#include "platform/data/Xml.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Atf.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Window.h"
#include "platform/display/render/DrawList.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color GROUND = 0x404040;

/// 40 x 40: red at the top left, green at the top right, blue at the bottom left, clear at the bottom right.
Bitmap quarters() {
    // The quarter at the bottom right is never painted, so it keeps the clear pixels of a new
    // bitmap and lets whatever lies behind show through.
    Bitmap bitmap(40, 40);
    bitmap.copyPixels(Bitmap(20, 20, RED), 0, 0);
    bitmap.copyPixels(Bitmap(20, 20, GREEN), 20, 0);
    bitmap.copyPixels(Bitmap(20, 20, BLUE), 0, 20);
    return bitmap;
}

// Both regions are given in pixels and overlap in the green quarter. The scale divides pixels into
// stage units: at 2 the 40 pixel texture is 20 wide, and "right" is 10 by 20 instead of 20 by 40.
Ref<TextureAtlas> quartersAtlas(double scale = 1) {
    return make<TextureAtlas>(Texture::fromAtf(std::make_shared<Bytes>(encodeAtf(quarters())), scale), *Xml::parse(R"(
        <TextureAtlas>
            <SubTexture name="top" x="0" y="0" width="40" height="20"/>
            <SubTexture name="right" x="20" y="0" width="20" height="40"/>
        </TextureAtlas>)"));
}

class Rendering : public testing::Test {
protected:
    // A place on the stage, in whole pixels from the top left, and the colour expected there after
    // blending with the ground.
    struct Probe {
        int x;
        int y;
        Color color;
    };

    // Runs after the members are built, so the window already exists here. It also undoes the
    // background that an earlier test may have left.
    Rendering() { Display::setBackground(GROUND); }
    // The nodes go while the window still exists, since members are destroyed only after TearDown
    // has returned.
    void TearDown() override {
        Display::stage().destroyChildren();
        Display::overlay().destroyChildren();
        // The window gave the display its own size, which the tests that come after do not expect.
        Display::setSize(sizeBefore);
    }

    // Must stay declared above the window: members are initialised in the order of their
    // declaration, and the window changes the display's size as it is built.
    const PixelSize sizeBefore = Display::size();

    // Returns the node with its own type, so a call can go straight on with setAlpha or setScaleX.
    // Without a parent it lands on top of what the stage already holds.
    template <class T>
    static Ref<T> put(Ref<T> node, double x, double y, Container& parent = Display::stage()) {
        node->setPosition(x, y);
        return parent.addChild(node);
    }

    // Takes one screenshot for all the probes of a call, so they describe the same frame. The
    // channels are compared one by one and may be off by 2, which leaves room for rounding in
    // blending; alpha is not compared.
    void expectPixels(std::initializer_list<Probe> probes) {
        const Bitmap shot = window.screenshot();
        for (const auto& [x, y, color] : probes) {
            for (const auto channel : {redOf, greenOf, blueOf})
                EXPECT_NEAR(channel(shot.pixel(x, y)), channel(color), 2)
                    << fmt::format("{:06X} instead of {:06X} at {}, {}", shot.pixel(x, y) & WHITE, color, x, y);
        }
    }

    // Being a member, it is created anew for each test, so its counters and painted frame do not
    // carry over.
    Window window{{.size = {200, 120}, .offscreen = true}};
};

// The expected colours come from 0xFF8000 over the ground 0x404040. Normal at half alpha gives
// (255 + 64) / 2 = 0x9F for red; Add stops at 0xFF and gives 0x80 + 0x40 = 0xC0 for green;
// Multiply gives 0x40 * 0x80 / 0xFF = 0x20 for green. None takes nothing from the ground but still
// scales the colour by its alpha, hence 0x804000.
TEST_F(Rendering, BlendsTintsAndFilters) {
    const std::tuple<BlendMode, double, Color> cases[] = {
        {BlendMode::Normal, 0.5, 0x9F6020}, {BlendMode::Add, 1, 0xFFC040},    {BlendMode::Multiply, 1, 0x402000},
        {BlendMode::Screen, 1, 0xFFA040},   {BlendMode::None, 0.5, 0x804000},
    };
    // Blend mode and alpha are set on the group and read off its child, so the cases also check
    // that a container hands both down.
    const auto group = put(make<Sprite>(), 0, 0);
    put(Image::fromBitmap(Bitmap(10, 10, WHITE)), 0, 0, *group)->setColor(0xFF8000);
    for (const auto& [mode, alpha, color] : cases) {
        group->setBlendMode(mode);
        group->setAlpha(alpha);
        expectPixels({{5, 5, color}});
    }

    // Red turns into its luminance, 0.299 * 255 = 0x4C. The clear quarter must stay clear under
    // the filter, which the probe at 85, 35 sees as plain ground.
    const auto grey = put(make<Sprite>(), 50, 0);
    grey->setFilter(ColorMatrix::saturation(0));
    put(Image::fromBitmap(quarters()), 0, 0, *grey);
    // Both filters have to count. The dark red 0x80 becomes the grey 0x26 and the brightness adds
    // half the range, 0x80, which gives 0xA6; with the quad's own filter alone the result would
    // still be reddish.
    put(make<Quad>(10, 10, 0x800000), 50, 0, *grey)->setFilter(ColorMatrix::brightness(0.5));
    put(make<Quad>(10, 100), 150, 0)->setVerticalGradient(RED, BLUE);
    // Covers the top of the gradient although the quad belongs to another root: the overlay is
    // painted above the stage.
    put(make<Quad>(10, 10, GREEN), 150, 0, Display::overlay());
    expectPixels({{55, 5, 0x4C4C4C}, {85, 35, GROUND}, {105, 5, 0xA6A6A6}, {155, 50, 0x7F0080}, {155, 5, GREEN}});
}

TEST_F(Rendering, MirrorsAndClipsInsideClips) {
    // A negative scale mirrors about the node's origin, so the picture reaches from x 40 back to 0
    // and shows green on the left. The next one likewise covers y 60 to 100, with blue on top.
    put(Image::fromBitmap(quarters()), 40, 0)->setScaleX(-1);
    put(Image::fromBitmap(quarters()), 0, 100)->setScaleY(-1);
    // The outer clip covers 100 to 140 by 10 to 50 on the stage. The inner one starts at 120, 20
    // and is doubled by its own scale to 80 by 20, so it covers 120 to 200 by 20 to 40. What
    // remains is 120 to 140 by 20 to 40, and the probes sit on both sides of those edges.
    const auto outer = put(make<Sprite>(), 100, 10);
    outer->setClipRect(Rect{0, 0, 40, 40});
    const auto inner = put(make<Sprite>(), 20, 10, *outer);
    inner->setScale(2);
    inner->setClipRect(Rect{0, 0, 40, 10});
    put(make<Quad>(400, 400, RED), -200, -200, *inner);
    // Lies outside both clips and is drawn after them, so it shows only if the clipping ends with
    // the nodes that asked for it.
    put(make<Quad>(10, 10, BLUE), 180, 100);

    expectPixels({{5, 5, GREEN}, {35, 5, RED}, {5, 65, BLUE}, {5, 95, RED}, {185, 105, BLUE}});
    expectPixels({{120, 20, RED}, {139, 39, RED}, {119, 20, GROUND}, {140, 39, GROUND}, {139, 40, GROUND}});
}

TEST_F(Rendering, ABatchSeenThroughAClipLosesNoTileThatShowsHoweverItIsTurned) {
    // On the stage the clip covers x 20 to 70 and y 20 to 50, while the batch is 1000 high, so
    // nearly all of its 500 tiles fall outside.
    const auto view = put(make<Sprite>(), 20, 20);
    view->setClipRect(Rect{0, 0, 50, 30});
    const auto batch = view->addChild(make<QuadBatch>());
    for (int row = 0; row < 100; ++row)
        for (int column = 0; column < 5; ++column)
            batch->add(make<Quad>(10, 10, (row + column) % 2 == 0 ? RED : BLUE),
                       Matrix::translation(column * 10, row * 10));
    // A scroll, a mirror and a shrinking, each with the rows that the clip shows whole or in part.
    const std::tuple<Matrix, std::size_t, Probe> cases[] = {
        {Matrix::translation(0, 0), 3, {21, 49, RED}},
        {Matrix::translation(0, -25), 4, {21, 21, RED}},
        {Matrix::scaling(1, -1).then(Matrix::translation(0, 1000)), 3, {21, 21, BLUE}},
        {Matrix::scaling(0.5, 0.5).then(Matrix::translation(0, -1)), 7, {21, 49, RED}},
    };
    // The row counts follow from the clip's height of 30. Moved up by 25, the batch shows its
    // heights 25 to 55, which touch rows 2 to 5, so 4 rows. Halved and moved up by 1, it shows 2
    // to 62, rows 0 to 6, so 7. Mirrored, it shows 970 to 1000, the last 3 rows, and the odd row
    // 99 puts blue at the top left.
    for (const auto& [matrix, rows, probe] : cases) {
        batch->setTransform(matrix);
        // Exact on purpose: a smaller number would mean a visible tile is gone, a larger one that
        // hidden rows are still recorded.
        EXPECT_EQ(Display::record().quads().size(), 5 * rows);
        expectPixels({probe, {20, 51, GROUND}});
    }
    // For a turned batch no exact count is demanded, just that the tiles do not all vanish.
    batch->setRotation(0.3);
    EXPECT_GT(Display::record().quads().size(), 0U);
}

TEST_F(Rendering, WhatAnOpaqueGroundHidesIsLeftOutOfTheFrame) {
    // Both helpers return the new ground, so a case can spoil one property of it, such as its
    // alpha, width or rotation, right in the call.
    const auto plain = [](Sprite& layer) { return put(make<Quad>(200, 120, BLUE), 0, 0, layer); };
    const auto picture = [](Sprite& layer) { return put(Image::fromBitmap(Bitmap(200, 120, BLUE)), 0, 0, layer); };
    // A picture and a square under a layer that starts with a ground over the whole stage, and a square above it.
    const std::tuple<const char*, std::function<void(Sprite&)>, std::size_t, Color> cases[] = {
        {"opaque", [&](Sprite& layer) { plain(layer); }, 2, BLUE},
        {"translucent", [&](Sprite& layer) { plain(layer)->setAlpha(0.9); }, 4, 0x1900E6},
        {"short of an edge", [&](Sprite& layer) { plain(layer)->setWidth(199); }, 4, BLUE},
        {"turned", [&](Sprite& layer) { plain(layer)->setRotation(0.01); }, 4, BLUE},
        {"clipped",
         [&](Sprite& layer) {
             // The ground itself still fills the stage here. It is the clip on its parent that
             // leaves the lowest 20 rows open, and that has to count as well.
             plain(layer);
             layer.setClipRect(Rect{0, 0, 200, 100});
         },
         4, BLUE},
        {"a picture, blended", [&](Sprite& layer) { picture(layer); }, 4, BLUE},
        {"a picture that replaces", [&](Sprite& layer) { picture(layer)->setBlendMode(BlendMode::None); }, 2, BLUE},
    };
    // Four quads are put on the stage: picture, red square, ground and green square. Two are left
    // when the ground hides everything below it, and four when it may not. A picture counts as
    // see-through under normal blending even if all its pixels are solid, but not with
    // BlendMode::None, which replaces what lies below.
    for (const auto& [what, addGround, quads, seen] : cases) {
        put(Image::fromBitmap(quarters()), 0, 0);
        put(make<Quad>(10, 10, RED), 50, 50);
        const auto layer = put(make<Sprite>(), 0, 0);
        addGround(*layer);
        put(make<Quad>(10, 10, GREEN), 60, 60, *layer);
        EXPECT_EQ(Display::record().quads().size(), quads) << what;
        // Both lower probes lie over red, so the translucent case expects a tenth of red, 0x19,
        // and nine tenths of blue, 0xE6.
        expectPixels({{5, 5, seen}, {55, 55, seen}, {65, 65, GREEN}});
        // Empties the stage between cases, since quads left over from one would be counted in the
        // next.
        Display::stage().destroyChildren();
    }
}

TEST_F(Rendering, RegionsFollowTheirTextureThroughUploadAndDisposal) {
    const auto atlas = quartersAtlas(2);
    // A region of a region is measured from the inner one's corner and in scaled units: 10 by 10
    // here is the upper 20 by 20 pixels of "right", the green quarter.
    const auto corner = atlas->getTexture("right")->region({0, 0, 10, 10});
    EXPECT_EQ(put(make<Image>(corner), 0, 0)->width(), 10);
    // Texture coordinates are fractions of the region, and the image keeps its width of 20. The
    // left half is stretched over it, so x 67, which would otherwise show green, shows red.
    put(make<Image>(atlas->getTexture("top")), 50, 0)->setTexCoords({0, 0, 0.5, 1});
    // Destroying a region must leave the atlas's pixels alone; the image that uses it goes on
    // showing red.
    atlas->getTexture("top")->destroy();
    expectPixels({{5, 5, GREEN}, {67, 5, RED}});

    // The upload replaces the pixels in place, so an image made earlier from a region of a region
    // shows them without being told.
    atlas->texture()->upload(Bitmap(40, 40, BLUE));
    expectPixels({{5, 5, BLUE}});
    // The images stay on the stage without their texture. They must draw nothing rather than fail,
    // and the texture memory must be back at zero.
    atlas->destroy();
    expectPixels({{5, 5, GROUND}, {67, 5, GROUND}});
    EXPECT_EQ(window.counters().textureBytes, 0U);
}

TEST_F(Rendering, ARenderTextureKeepsWhatWasDrawnWhateverBecomesOfIt) {
    const auto first = make<RenderTexture>(40, 40);
    const auto source = Image::fromBitmap(quarters());
    // An invisible node can still be drawn into a render texture; the flag matters for the stage,
    // not for the node handed to draw.
    source->setVisible(false);
    first->draw(source);
    // The source goes before any frame has been painted, and the render texture must show its
    // picture all the same.
    source->texture()->destroy();
    const auto second = make<RenderTexture>(40, 40, 2);
    // Takes the first texture at half alpha, as it is at this moment. Red over the ground then
    // gives (255 + 64) / 2 = 0x9F and 0x20, and the white square drawn into the first one
    // afterwards must not turn up in it.
    second->draw(make<Image>(first), {}, 0.5);
    first->draw(make<Quad>(10, 10, WHITE));
    put(make<Image>(first), 0, 0);
    put(make<Image>(second), 50, 0);
    expectPixels({{5, 5, WHITE}, {15, 15, RED}, {5, 35, BLUE}, {35, 35, GROUND}, {55, 5, 0x9F2020}});

    // The texture is source and target at once, so the copy has to come from the old content.
    // Moved by 20, the white of 5, 5 appears at 25, 25 and the red of 15, 15 at 35, 35.
    first->draw(make<Image>(first), Matrix::translation(20, 20));
    expectPixels({{5, 5, WHITE}, {25, 25, WHITE}, {35, 35, RED}});
    first->clear();
    expectPixels({{5, 5, GROUND}, {55, 5, 0x9F2020}});
}

TEST_F(Rendering, TrilinearSmoothingAveragesAShrunkenPicture) {
    // One column in four is white, so a true average is 255 / 4, about 0x40. At an eighth of the
    // size each pixel stands for eight columns; sampling just a few of them would give black,
    // white or something between.
    Bitmap lines(64, 64, BLACK);
    for (int x = 0; x < 64; x += 4)
        lines.copyPixels(Bitmap(1, 64, WHITE), x, 0);
    const auto image = put(Image::fromBitmap(lines), 0, 0);
    image->setScale(0.125);
    image->setSmoothing(Smoothing::Trilinear);
    // The usual ground is 0x404040, exactly the expected average, so with it the probe would also
    // pass if the picture were missing.
    Display::setBackground(BLUE);
    expectPixels({{4, 4, 0x404040}});
}

TEST_F(Rendering, SpritesOfOneAtlasTakeOneDrawCallAndAStillFrameTakesNone) {
    const auto atlas = quartersAtlas();
    // Position, alpha and region differ from sprite to sprite, yet none of these may break the
    // batch, because the texture stays the same.
    for (int index = 0; index < 300; ++index) {
        const auto sprite = put(make<Sprite>(), index % 20 * 9, index / 20 * 7);
        sprite->setAlpha(index % 2 == 0 ? 1 : 0.5);
        sprite->addChild(make<Image>(atlas->getTexture(index % 3 == 0 ? "top" : "right")));
    }
    // The result of draw tells whether anything was painted. The second call finds nothing changed
    // and returns false; moving one sprite is enough to make it true again.
    EXPECT_TRUE(window.draw());
    EXPECT_EQ(window.counters().drawCalls, 1);
    EXPECT_FALSE(window.draw());
    Display::stage().childAt(7)->setX(0);
    EXPECT_TRUE(window.draw());
}

TEST_F(Rendering, AMovementOfLessThanAPixelWaitsUntilItAddsUpToOneOrStops) {
    // Two images are used so that the later steps can move one whose place on show is known while
    // the other rests.
    const auto image = put(make<Image>(Texture::fromBitmap(quarters())), 10, 10);
    const auto still = put(make<Image>(Texture::fromBitmap(quarters())), 100, 10);
    EXPECT_TRUE(window.draw());
    // Each step is compared with what was last shown, not with the step before.
    for (const auto& [x, isShown] : {std::pair{10.4, false}, {10.8, false}, {11.2, true}, {11.5, false}}) {
        // With 10 on show, 10.4 and 10.8 are less than a pixel away and wait. 11.2 is 1.2 away and
        // is painted, which makes 11.5 only 0.3 away again.
        image->setX(x);
        EXPECT_EQ(window.draw(), isShown) << x;
    }
    // No setter runs before this call. That a frame passes without movement is what marks the
    // movement as finished, so 11.5 is painted now, and the call after it has nothing left to do.
    EXPECT_TRUE(window.draw()) << "a movement that has stopped is shown where it stopped";
    EXPECT_FALSE(window.draw());

    // A change of anything but place is shown at once, however small.
    image->setX(11.6);
    // The move to 11.6 alone would have waited; the alpha changed in the same frame brings it
    // along.
    image->setAlpha(0.99);
    EXPECT_TRUE(window.draw());
    still->setY(10.2);
    window.repaintAll();
    EXPECT_TRUE(window.draw()) << "a frame painted whole is painted whatever moved";
    // The whole repaint has shown 10.2, so this is a step of 0.2 and waits like the others.
    still->setY(10.4);
    EXPECT_FALSE(window.draw());
}

TEST_F(Rendering, LayersFromLastingAtlasesAndTheScreensPicturesTakeOneDrawCall) {
    const auto atlas = quartersAtlas();
    // Lasting and ordinary textures are mixed in the cards below, and together they must still fit
    // one draw call.
    atlas->texture()->markLasting();
    const auto font = Texture::fromBitmap(Bitmap(8, 8, BLUE));
    font->markLasting();
    Bitmap lines(64, 64, BLACK);
    for (int x = 0; x < 64; x += 4)
        lines.copyPixels(Bitmap(1, 64, WHITE), x, 0);
    const auto shrunk = Texture::fromBitmap(lines);
    shrunk->markLasting();
    const auto screens = Texture::fromBitmap(Bitmap(6, 6, GREEN));
    // Card after card, each layer from another texture, as the board's hand shows them.
    for (int card = 0; card < 4; ++card) {
        // The layers alternate between textures within each card. If each texture were bound
        // separately, the calls would grow with the cards, because the drawing order must not
        // change.
        const auto layers = put(make<Sprite>(), card * 48, 0);
        put(make<Image>(atlas->getTexture("top")), 0, 0, *layers);
        put(make<Quad>(10, 10, WHITE), 0, 22, *layers);
        put(make<Image>(font), 12, 22, *layers);
        put(make<Image>(screens), 22, 22, *layers);
        put(make<Image>(atlas->getTexture("right")), 28, 22, *layers)->setScaleY(0.5);
    }
    // A picture stretched far beyond its size shows its own edge, not what lies beside it in the page.
    put(make<Image>(atlas->getTexture("right")), 0, 60)->setScale(4);

    EXPECT_TRUE(window.draw());
    EXPECT_EQ(window.counters().drawCalls, 1);
    // The last picture of a card is squeezed to half its height: its green part ends at y 32, so
    // 33, 27 is green and 33, 37 is ground. In the stretched picture x 78 falls at 19.6 of 20
    // source pixels, beyond the centre of the last one, where smoothing would mix in a neighbour.
    expectPixels({{5, 5, RED},
                  {35, 5, GREEN},
                  {53, 5, RED},
                  {5, 27, WHITE},
                  {15, 27, BLUE},
                  {25, 25, GREEN},
                  {33, 27, GREEN},
                  {33, 37, GROUND},
                  {2, 62, GREEN},
                  {78, 62, GREEN},
                  {78, 118, GREEN}});

    // Added after the calls were counted, so the count above does not cover trilinear smoothing.
    // What is checked is that the average is right and the other pictures are unharmed.
    const auto smooth = put(make<Image>(shrunk), 180, 100);
    smooth->setScale(0.125);
    smooth->setSmoothing(Smoothing::Trilinear);
    expectPixels({{184, 104, 0x404040}, {5, 5, RED}});
}

TEST_F(Rendering, AScreensPictureTakesTheRoomThatTheLastScreenLeftBehind) {
    const auto font = Texture::fromBitmap(Bitmap(8, 8, BLUE));
    font->markLasting();
    // Each nearly fills the room below the lasting pictures, so that only one of them fits there at a time.
    const auto lastScreens = Texture::fromBitmap(Bitmap(1000, 600, RED));
    const auto nextScreens = Texture::fromBitmap(Bitmap(1000, 600, GREEN));
    // Shrinks the big pictures to 50 by 30 on the stage, so that several are visible side by side;
    // their size in texture memory is not affected.
    const auto shown = [&](const Ref<Texture>& texture, double x) {
        const auto image = put(make<Image>(texture), x, 0);
        image->setScale(0.05);
        return image;
    };
    put(make<Image>(font), 0, 40);
    const auto leaving = shown(lastScreens, 0);
    EXPECT_TRUE(window.draw());

    // The last screen is off the stage, but something still holds its picture.
    leaving->removeFromParent();
    shown(nextScreens, 60);
    put(make<Image>(font), 20, 40);
    EXPECT_TRUE(window.draw());
    // The green picture is drawn between two pieces of text. A single call is possible only if it
    // shares a texture with the font, so it must have taken the red picture's room.
    EXPECT_EQ(window.counters().drawCalls, 1);

    // What moved out of the room still shows, and a picture on show is never moved out for another: the green one
    // keeps its place between the two pieces of text, and the newcomer gets a texture of its own.
    shown(lastScreens, 120);
    shown(Texture::fromBitmap(Bitmap(1000, 600, WHITE)), 0);
    EXPECT_TRUE(window.draw());
    // Text, green and text make one call, red and white one each. Had green been moved out for
    // white, the run of text would be cut in two and the count would be 5.
    EXPECT_EQ(window.counters().drawCalls, 3);
    expectPixels({{125, 5, RED}, {65, 5, GREEN}, {5, 5, WHITE}, {5, 45, BLUE}, {25, 45, BLUE}});
}

TEST_F(Rendering, ShrunkenPartsOfALastingAtlasShowWhatTheyHoldAndNothingBeside) {
    // Red all over, with lines in one place and green beside blue in another, as icons in a large atlas.
    Bitmap pixels(512, 512, RED);
    // Both regions are surrounded by red, so any sample taken beyond their edges shows up as a red
    // tint in a grey, green or blue probe.
    pixels.copyPixels(Bitmap(64, 64, BLACK), 256, 256);
    for (int x = 256; x < 320; x += 4)
        pixels.copyPixels(Bitmap(1, 64, WHITE), x, 256);
    pixels.copyPixels(Bitmap(32, 64, GREEN), 64, 0);
    pixels.copyPixels(Bitmap(32, 64, BLUE), 96, 0);
    // The bitmap is moved into the texture and must not be used after this.
    const auto atlas = make<TextureAtlas>(Texture::fromBitmap(std::move(pixels)), *Xml::parse(R"(
        <TextureAtlas>
            <SubTexture name="lines" x="256" y="256" width="64" height="64"/>
            <SubTexture name="halves" x="64" y="0" width="64" height="64"/>
        </TextureAtlas>)"));
    atlas->texture()->markLasting();
    // Each on a badge of its own, as on a card.
    for (const auto& [name, x, scale] : {std::tuple{"lines", 0, 0.125}, {"halves", 20, 0.25}, {"lines", 40, 0.125}}) {
        // The plain square comes between two icons in drawing order, so textured and untextured
        // quads alternate.
        put(make<Quad>(4, 4, WHITE), x, 100);
        const auto icon = put(make<Image>(atlas->getTexture(name)), x, 0);
        icon->setScale(scale);
        icon->setSmoothing(Smoothing::Trilinear);
    }
    put(make<Image>(atlas->getTexture("halves")), 100, 0)->setScale(0.5);
    // "lines" averages to a quarter of white, 0x40. "halves" is 16 wide at x 20, so green ends at
    // 28 and blue at 36; at half size from x 100 it is 32 wide and changes colour at 116.
    expectPixels({{4, 4, 0x404040}, {22, 8, GREEN}, {33, 8, BLUE}, {44, 4, 0x404040}, {104, 8, GREEN}, {128, 8, BLUE}});
}

TEST_F(Rendering, RepaintingOnlyWhatChangedGivesTheSamePictureAsRepaintingAll) {
    // The fixed seed makes the sequence of numbers repeat, so a failure can be run again.
    Random random(7);
    const auto texture = Texture::fromBitmap(quarters());
    Stage& stage = Display::stage();
    for (int round = 0; round < 40; ++round) {
        // Needs a child on the stage. Each round adds one before the first pick and destroys at
        // most one, so the stage is never empty here.
        const auto anyChild = [&] { return stage.childAt(random.below(stage.children().size())); };
        // put has already appended the image, so addChildAt moves it to another depth. The index
        // may lie past the end, as the first rounds have fewer than nine children.
        stage.addChildAt(put(make<Image>(texture), random.real(-20, 200), random.real(-20, 120)), random.below(9));
        anyChild()->setRotation(random.real(0, 6));
        anyChild()->setAlpha(random.real(0.3, 1));
        // Both picks can be the same child, so a swap with itself is among the things tried.
        stage.swapChildren(anyChild(), anyChild());
        if (round % 3 == 2)
            anyChild()->destroy();
        // Painted in each round, so that the final picture is the sum of 40 partial repaints and a
        // leftover from any of them stays visible.
        window.draw();
    }
    const Bitmap patched = window.screenshot();
    // Changing the ground to black and back touches the whole picture, so the second screenshot
    // owes nothing to the earlier patches.
    Display::setBackground(BLACK);
    window.draw();
    Display::setBackground(GROUND);
    const Bitmap whole = window.screenshot();

    for (std::size_t index = 0; index < whole.pixels().size(); ++index) {
        // ASSERT stops at the first wrong pixel; with 24000 pixels of three channels each, a
        // broken repaint would otherwise flood the log.
        for (const auto channel : {redOf, greenOf, blueOf})
            ASSERT_NEAR(channel(patched.pixels()[index]), channel(whole.pixels()[index]), 2) << "pixel " << index;
    }
}

TEST_F(Rendering, TheWindowGetsEveryChangeThoughOnlyTheChangesAreCopied) {
    const auto texture = Texture::fromBitmap(quarters());
    const auto moving = put(make<Image>(texture), 10, 10);
    const auto fading = put(make<Image>(texture), 120, 60);
    for (int step = 0; step < 6; ++step) {
        moving->setPosition(10 + step * 13, 10 + step * 5);
        fading->setAlpha(1 - step * 0.15);
        // A screenshot in the middle takes in the changes of this step before draw is called. They
        // must still reach the window itself afterwards.
        if (step == 3)
            window.screenshot();
        window.draw();
    }

    const Bitmap frame = window.screenshot();
    std::vector<std::uint8_t> shown(frame.pixels().size() * 4);
    // Framebuffer 0 is the window's own, as opposed to the picture that screenshot returns. The
    // direct GL calls need the window's context to be current.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // GL counts rows from the bottom and the bitmap from the top: row 0 of the frame is
            // row 119 of the 120 that were read, with four bytes to a pixel.
            const std::uint8_t* rgb =
                &shown[4 * static_cast<std::size_t>((frame.height() - 1 - y) * frame.width() + x)];
            const Pixel kept = frame.pixel(x, y);
            // Equal without tolerance, because the window receives a copy and nothing is blended
            // again.
            ASSERT_EQ((Color{rgb[0]} << 16) | (Color{rgb[1]} << 8) | rgb[2], kept & WHITE) << x << ", " << y;
        }
    }
}

TEST_F(Rendering, ReadyingTheDriverAheadLeavesThePictureAndLaterRepaintsAlone) {
    const auto image = put(make<Image>(Texture::fromBitmap(quarters())), 10, 10);
    window.draw();
    int steps = 1;
    // Each call does one step and returns true while there is more to do. The last call returns
    // false, so steps above 1 means that it returned true at least once.
    while (window.prepareAhead())
        ++steps;
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(window.prepareAhead());
    // The frame painted earlier must still count as current; preparing may not mark anything as
    // changed.
    EXPECT_FALSE(window.draw());
    expectPixels({{15, 15, RED}, {45, 15, GREEN}, {15, 45, BLUE}, {45, 45, GROUND}});

    image->setX(100);
    EXPECT_TRUE(window.draw());
    expectPixels({{15, 15, GROUND}, {105, 15, RED}, {135, 15, GREEN}, {105, 45, BLUE}});
}

TEST(Textures, CaptionsFollowATextThroughBatchesAndRenderTextures) {
    Bitmap word(20, 10, WHITE);
    // A caption carries its text, its bounds within the bitmap and its letter size, so that the
    // text can still be found once it is nothing but pixels.
    word.addCaption({"Play", {2, 1, 16, 8}, 8});
    const auto batch = make<QuadBatch>();
    batch->add(Image::fromBitmap(word), Matrix::translation(5, 5));
    batch->addCaption({"12", {0, 20, 8, 8}, 8});
    const auto button = make<RenderTexture>(40, 40);
    button->draw(batch);

    // "Play" starts at 2, 1, is moved by 5, 5 in the batch to 7, 6 and doubled here to 14, 12,
    // with its size going from 8 to 16. The batch's own caption passes through the same render
    // texture and comes second.
    const std::vector<Caption> captions = captionsOf(*make<Image>(button), Matrix::scaling(2, 2));
    ASSERT_EQ(captions.size(), 2U);
    EXPECT_EQ(captions[0].text, "Play");
    EXPECT_EQ(captions[0].bounds, (Rect{14, 12, 32, 16}));
    EXPECT_EQ(captions[0].size, 16);
    EXPECT_EQ(captions[1].text, "12");
    EXPECT_EQ(captions[1].size, 16);
}

TEST(Textures, AnUploadAnswersLaterAndWithNothingForADamagedFile) {
    Bytes cut = encodeAtf(quarters());
    // One missing byte at the end is enough to make the file damaged; its beginning is still
    // intact.
    cut.pop_back();
    std::vector<double> widths;
    for (const Bytes& file : {encodeAtf(quarters()), cut}) {
        // The callback holds widths by reference, so it has to run before the test returns, which
        // settle takes care of. A null texture is noted as -1, and 40 pixels at scale 4 as 10.
        Texture::fromAtfAsync(std::make_shared<Bytes>(file), 4,
                              [&](const Ref<Texture>& texture) { widths.push_back(texture ? texture->width() : -1); });
    }
    EXPECT_TRUE(widths.empty());
    Loop::settle();
    EXPECT_THAT(widths, testing::ElementsAre(10, -1));
}

TEST(Textures, TheManagerFindsRegionsOfItsAtlasesAndReportsWhatIsMissing) {
    // Shared with the listener, which is not removed here and may therefore outlive this test's
    // variables.
    const auto missing = std::make_shared<std::vector<std::string>>();
    problems().add([missing](Problem, const std::string& name) { missing->push_back(name); });
    const auto assets = make<AssetManager>();
    assets->addTextureAtlas("quarters", quartersAtlas());
    const Ref<Texture> top = assets->getTexture("top");
    ASSERT_TRUE(top);

    // Removing the atlas also disposes of regions already handed out: the caller's reference stays
    // valid but its texture is dead.
    assets->removeTextureAtlas("quarters");
    EXPECT_TRUE(top->isDisposed());
    // findTexture is the silent lookup and getTexture the one that reports, so "top" is noted as
    // missing and "right" is not.
    EXPECT_FALSE(assets->findTexture("right"));
    EXPECT_FALSE(assets->getTexture("top"));
    EXPECT_THAT(*missing, testing::ElementsAre("top"));
}

} // namespace
} // namespace platform
