#include "clips/CRC.h"
#include "clips/ConvertedClip.h"
#include "clips/TextureList.h"
#include "clips/TexturePacker.h"
#include "clips/TimelineMovie.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <gmock/gmock.h>

namespace clips {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Shape : TimelineObject {
    Shape(std::string label, Bitmap picture) : label(std::move(label)), picture(std::move(picture)) {}

    Kind kind() const override { return Kind::Shape; }
    std::string name() const override { return label; }
    Matrix matrix() const override { return Matrix::translation(place.x, place.y); }
    Rect bounds() const override { return {-3, -4, picture.rect().width, picture.rect().height}; }
    void draw(Bitmap& target, Point by) const override {
        target.copyPixels(picture, static_cast<int>(by.x) - 3, static_cast<int>(by.y) - 4);
    }

    std::string label;
    Bitmap picture;
    Point place;
};

struct SlidingMovie : TimelineMovie {
    std::string name() const override { return "movie"; }
    int totalFrames() const override { return 3; }
    std::vector<TimelineObject*> children() override { return {&shape}; }
    void showFrame(int frame) override {
        shape.place = {3.0 * frame, 4};
        shape.label = renames && frame == 3 ? "other" : "box";
    }

    Shape shape{"box", Bitmap(6, 8, 0xFF0000)};
    bool renames = false;
};

BitmapInfoList picturesOf(const std::vector<std::pair<int, int>>& sizes) {
    BitmapInfoList list;
    for (const auto& [width, height] : sizes)
        list.push_back(
            std::make_shared<BitmapInfo>(BitmapInfo{Bitmap(width, height, static_cast<Color>(list.size()))}));
    return list;
}

TEST(ConverterTest, AMovieBecomesALiveClipWithOneImageForEachChild) {
    SlidingMovie movie;
    TextureList textures;
    int asked = 0;
    FrameData frames = FrameData::importFromTimeline(movie, [&](TimelineObject& child) -> Ref<Node> {
        ++asked;
        return textures.getBitmapInfoFromDisplayObject(child).imageList.emplace_back(make<Image>());
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(movie.shape.place.x, 3) << "back on its first frame";

    const auto clip = make<ConvertedClip>();
    clip->textureAtlases = textures.createTextureAtlases();
    clip->initFrame(std::move(frames), {{"all", {}, 3}});
    clip->stopAt(3);
    EXPECT_EQ(clip->childAt(0)->position(), (Point{6, 0}));
    EXPECT_EQ(as<Image>(clip->childAt(0))->texture()->rect(), (Rect{0, 0, 8, 10}));
}

TEST(ConverterTest, ExportedFramesLeaveOutWhatChangesNothing) {
    SlidingMovie movie;
    Xml objects = Xml::element("objects");
    objects.appendChild("object");
    const auto write = [&](TimelineObject&) { return objects.appendChild("object"); };
    const auto frames = FrameData::importFromTimeline(movie, write).exportToXML().children("frame");
    EXPECT_EQ(frames.at(0).child("child").intAttribute("object"), 1);
    EXPECT_TRUE(frames.at(0).child("child").children().empty());
    EXPECT_EQ(frames.at(1).child("child").child("transform").numberAttribute("tx"), 3);

    movie.renames = true;
    EXPECT_THAT([&] { FrameData::importFromTimeline(movie, write); },
                ThrowsMessage<ClipError>(StrEq("This can actually happen.")));
}

TEST(ConverterTest, PicturesAreRecognisedByTheirSizeAndTheirTopLeftCorner) {
    EXPECT_EQ(CRC::getCRC(asBytes("123456789")), 0xCBF43926);
    TextureList textures;
    const auto nameOf = [&](const std::string& name, int width, int markAt) {
        Shape shape(name, Bitmap(width, 120, WHITE));
        shape.picture.setPixel(markAt, markAt, 0);
        return textures.getBitmapInfoFromDisplayObject(shape).name;
    };
    EXPECT_EQ(nameOf("first", 120, 110), "first");
    EXPECT_EQ(nameOf("differs far out", 120, 99), "first");
    EXPECT_EQ(nameOf("differs within", 120, 98), "differs within");
    EXPECT_EQ(nameOf("wider", 121, 110), "wider");
}

TEST(TexturePackerTest, AtlasesAreTheSmallestSquaresThatHoldThePicturesApart) {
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
            EXPECT_TRUE(atlas.cropped(picture->atlasX, picture->atlasY, own.width(), own.height()) == own);
        }
    }
}

TEST(TexturePackerTest, RefusesWhatNoAtlasCanHold) {
    BitmapInfoList none;
    BitmapInfoList wide = picturesOf({{2049, 1}});
    EXPECT_THROW(TexturePacker::pack(none), ClipError);
    EXPECT_THAT([&] { TexturePacker::pack(wide); }, ThrowsMessage<ClipError>(StrEq("Bitmap is too large")));
}

} // namespace
} // namespace clips
