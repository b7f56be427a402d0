/*
 * Checks the path from a timeline movie to a playable clip, using small movies scripted in memory.
 * The movies are imported into frame data, their pictures are gathered and packed into atlases,
 * and the resulting clip or XML is compared with the script. Further tests pin down when two
 * pictures count as the same, and how large the packed atlases become.
 */
#include "clips/CRC.h"
#include "clips/ConvertedClip.h"
#include "clips/TextureList.h"
#include "clips/TexturePacker.h"
#include "clips/TimelineMovie.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <gmock/gmock.h>

#include <map>

namespace clips {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// A timeline object with settable place, opacity and label. Its picture starts at (-3, -4) from
// its own origin, so a converter that ignored the offset of the bounds would be caught.
struct Shape : TimelineObject {
    Shape(std::string label, Bitmap picture) : label(std::move(label)), picture(std::move(picture)) {}

    Kind kind() const override { return Kind::Shape; }
    std::string name() const override { return label; }
    Matrix matrix() const override { return Matrix::translation(place.x, place.y); }
    double alpha() const override { return opacity; }
    Rect bounds() const override { return {-3, -4, picture.rect().width, picture.rect().height}; }
    // Applies the same offset as bounds(): drawing by (3, 4) puts the picture's corner at (0, 0)
    // of the target.
    void draw(Bitmap& target, Point by) const override {
        target.copyPixels(picture, static_cast<int>(by.x) - 3, static_cast<int>(by.y) - 4);
    }

    std::string label;
    Bitmap picture;
    Point place;
    double opacity = 1;
};

struct SlidingMovie : TimelineMovie {
    std::string name() const override { return "movie"; }
    int totalFrames() const override { return 3; }
    std::vector<TimelineObject*> children() override { return {&shape}; }
    void showFrame(int frame) override {
        // Places are 3, 6 and 9. With the offset of -3 and -4, the picture's corner lies at (0, 0)
        // on the first frame and at (3, 0) on the second.
        shape.place = {3.0 * frame, 4};
        // The object stays the same while its name changes on the last frame, which the importer
        // is expected to refuse.
        shape.label = renames && frame == 3 ? "other" : "box";
    }

    Shape shape{"box", Bitmap(6, 8, 0xFF0000)};
    bool renames = false;
};

// The colour is the picture's index in the list, so no two pictures are equal and an overlap or a
// mix-up in an atlas shows.
BitmapInfoList picturesOf(const std::vector<std::pair<int, int>>& sizes) {
    BitmapInfoList list;
    for (const auto& [width, height] : sizes)
        list.push_back(
            std::make_shared<BitmapInfo>(BitmapInfo{Bitmap(width, height, static_cast<Color>(list.size()))}));
    return list;
}

/// Each frame lists who is shown, bottom first, where and how opaque.
struct ScriptedMovie : TimelineMovie {
    struct Cel {
        Shape* shape;
        double x;
        double opacity;
    };

    std::string name() const override { return "movie"; }
    int totalFrames() const override { return static_cast<int>(script.size()); }
    std::vector<TimelineObject*> children() override { return shown; }
    void showFrame(int frame) override {
        shown.clear();
        // Frames count from 1 and the script from 0; at() throws for a frame outside the script.
        for (const Cel& cel : script.at(static_cast<std::size_t>(frame - 1))) {
            cel.shape->place = {cel.x, 2};
            cel.shape->opacity = cel.opacity;
            shown.push_back(cel.shape);
        }
    }

    Shape tail{"tail", Bitmap(6, 8, 0xFF0000)};
    Shape ears{"ears", Bitmap(12, 4, 0x00FF00)};
    // Has the same size and colour as the tail, to show that equal pictures share one texture.
    Shape twin{"twin", Bitmap(6, 8, 0xFF0000)};
    // Covers a child that joins, a change of stacking order (the ears go from above the tail to
    // below it), children that leave, and changes of opacity. The cels point at this movie's own
    // shapes, so a copied movie would still move those of the original.
    std::vector<std::vector<Cel>> script{
        {{&tail, 0, 1}},
        {{&tail, 5, 1}, {&ears, 1, 0.5}},
        {{&ears, 2, 0.25}, {&tail, 9, 1}, {&twin, 3, 1}},
        {{&twin, 4, 0.75}},
    };
    std::vector<TimelineObject*> shown;
};

TEST(ConverterTest, ALiveClipShowsEachFrameOfItsMovie) {
    ScriptedMovie movie;
    TextureList textures;
    std::map<TimelineObject*, Ref<Node>> imageOf;
    // The callback makes one image per child and lists it under the child's picture, through which
    // createTextureAtlases gives it a texture.
    FrameData frames = FrameData::importFromTimeline(movie, [&](TimelineObject& child) -> Ref<Node> {
        EXPECT_FALSE(imageOf.contains(&child)) << "asked once for each child";
        return imageOf[&child] = textures.getBitmapInfoFromDisplayObject(child).imageList.emplace_back(make<Image>());
    });
    EXPECT_EQ(movie.tail.place.x, 0) << "back on its first frame";

    const auto clip = make<ConvertedClip>();
    clip->textureAtlases = textures.createTextureAtlases();
    ASSERT_EQ(clip->textureAtlases.size(), 1U);
    clip->initFrame(std::move(frames), {{"all", {}, movie.totalFrames()}});
    // Stops the clip so that it advances by nextFrame alone, in step with the loop.
    clip->stop();
    for (int frame = 1; frame <= movie.totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        // Replays the source movie to the same frame, which makes its shapes the expected values
        // for the clip's children.
        movie.showFrame(frame);
        ASSERT_EQ(clip->currentFrame(), frame);
        ASSERT_EQ(static_cast<std::size_t>(clip->numChildren()), movie.shown.size());
        for (std::size_t i = 0; i < movie.shown.size(); ++i) {
            const Shape& source = *static_cast<Shape*>(movie.shown[i]);
            const auto played = as<Image>(clip->childAt(static_cast<int>(i)));
            // Compares identity: the clip must reuse the image made at import, in the movie's
            // stacking order.
            EXPECT_EQ(played, imageOf.at(movie.shown[i]));
            EXPECT_EQ(played->transform(), Matrix::translation(source.place.x - 3, source.place.y - 4));
            EXPECT_EQ(played->alpha(), source.opacity);
            // The twin's picture is the tail's: one region serves both.
            const std::string region = source.label == "twin" ? "tail" : source.label;
            EXPECT_EQ(played->texture()->name(), region);
            // A region is two pixels larger each way than its picture: 8 by 10 for the tail's 6 by
            // 8.
            const Rect padded{0, 0, source.picture.width() + 2.0, source.picture.height() + 2.0};
            EXPECT_EQ(played->texture()->rect(), padded);
        }
        clip->nextFrame();
    }
}

TEST(ConverterTest, ExportedFramesLeaveOutWhatChangesNothing) {
    SlidingMovie movie;
    Xml objects = Xml::element("objects");
    // Takes index 0, so the movie's only child is written as object 1 and its index cannot pass
    // for a default of 0.
    objects.appendChild("object");
    const auto write = [&](TimelineObject&) { return objects.appendChild("object"); };
    const auto frames = FrameData::importFromTimeline(movie, write).exportToXML().children("frame");
    EXPECT_EQ(frames.at(0).child("child").intAttribute("object"), 1);
    // On the first frame the child's picture lies at (0, 0) and is opaque, so there is nothing to
    // write about it.
    EXPECT_TRUE(frames.at(0).child("child").children().empty());
    EXPECT_EQ(frames.at(1).child("child").child("transform").numberAttribute("tx"), 3);

    movie.renames = true;
    EXPECT_THAT([&] { FrameData::importFromTimeline(movie, write); },
                ThrowsMessage<ClipError>(StrEq("This can actually happen.")));
}

TEST(ConverterTest, PicturesAreRecognisedByTheirSizeAndTheirTopLeftCorner) {
    // The standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(CRC::getCRC(asBytes("123456789")), 0xCBF43926);
    TextureList textures;
    // Gives the name under which the picture is known: its own if it is new, or that of the
    // earlier picture it matches. The one black pixel lies on the diagonal, at (markAt, markAt).
    const auto nameOf = [&](const std::string& name, int width, int markAt) {
        Shape shape(name, Bitmap(width, 120, WHITE));
        shape.picture.setPixel(markAt, markAt, 0);
        return textures.getBitmapInfoFromDisplayObject(shape).name;
    };
    EXPECT_EQ(nameOf("first", 120, 110), "first");
    // The marks at 110 and 99 both lie outside the compared corner, so the pictures count as
    // equal. The mark at 98 is inside it, and a width of 121 tells pictures apart whatever their
    // pixels.
    EXPECT_EQ(nameOf("differs far out", 120, 99), "first");
    EXPECT_EQ(nameOf("differs within", 120, 98), "differs within");
    EXPECT_EQ(nameOf("wider", 121, 110), "wider");
}

TEST(TexturePackerTest, AtlasesAreTheSmallestSquaresThatHoldThePicturesApart) {
    // Four squares of 64 fill 128 by 128 exactly, so the extra 60 by 10 forces 256. In the last
    // case the large picture leaves 48 free rows, too few for a picture 100 high; the two of 100
    // need 200 side by side, hence a second atlas of 256.
    const std::pair<std::vector<std::pair<int, int>>, std::vector<int>> cases[] = {
        {{{30, 30}, {100, 50}, {50, 50}}, {128}},
        {{{64, 64}, {64, 64}, {60, 10}, {64, 64}, {64, 64}}, {256}},
        {{{2048, 2048}}, {2048}},
        {{{100, 100}, {2048, 2000}, {100, 100}, {40, 40}}, {2048, 256}},
    };
    for (const auto& [sizes, sides] : cases) {
        BitmapInfoList pictures = picturesOf(sizes);
        const std::vector<Bitmap> atlases = TexturePacker::pack(pictures);
        ASSERT_EQ(atlases.size(), sides.size());
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_EQ(atlases[i].width(), sides[i]);
        for (const auto& picture : pictures) {
            const Bitmap& own = picture->bitmapData;
            const Bitmap& atlas = atlases.at(static_cast<std::size_t>(picture->atlasIndex));
            // Cutting the picture's place out of its atlas must give back its own pixels, which
            // fails if another picture was drawn over it.
            EXPECT_TRUE(atlas.cropped(picture->atlasX, picture->atlasY, own.width(), own.height()) == own);
        }
    }
}

TEST(TexturePackerTest, RefusesWhatNoAtlasCanHold) {
    BitmapInfoList none;
    // One pixel wider than the largest atlas above, and only one high, so the width alone must be
    // enough to refuse it.
    BitmapInfoList wide = picturesOf({{2049, 1}});
    EXPECT_THROW(TexturePacker::pack(none), ClipError);
    EXPECT_THAT([&] { TexturePacker::pack(wide); }, ThrowsMessage<ClipError>(StrEq("Bitmap is too large")));
}

} // namespace
} // namespace clips
