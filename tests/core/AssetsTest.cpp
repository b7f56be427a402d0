/*
 * Checks how archives, texture atlases and pictures are loaded, shared, released and reported when
 * they fail. A test writes files into its own content folder or registers bytes and descriptions,
 * asks for an asset, and lets Loop::settle deliver the answers; an answer that comes without
 * settling shows that the asset was already there. Callbacks made by note write to a common log,
 * while problems gather in a separate list that takeReported empties. The loaders and GpuAssets
 * are shared by the whole process, so what one test registers is not confined to its fixture.
 */
#include "core/LoadApplicationAtlas.h"
#include "core/SpriteRemovable.h"
#include "platform/display/Atf.h"
#include "platform/display/Display.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Toolkit.h"
#include "utils/loader/BinManager.h"
#include "utils/loader/LoaderManagement.h"
#include "utils/loader/ManagerRats.h"
#include "utils/loader/PngLoader.h"

#include <gmock/gmock.h>

namespace utils {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A content folder that the test fills itself.
class Assets : public testing::Test {
protected:
    Assets() {
        Folders::setContent(_folder.path());
        // Shared, since the list of listeners outlives the test.
        problems().add([reported = _reported](Problem, const std::string& detail) { reported->push_back(detail); });
    }

    /// The problems reported since the last call.
    std::vector<std::string> takeReported() { return std::exchange(*_reported, {}); }

    void write(const std::string& path, ByteView bytes) { ASSERT_TRUE(saveFile(_folder.path() / path, bytes)); }

    /// An atlas of one region, "cheese", whose file the test may or may not write.
    static void describe(const std::string& name) {
        // The region is 8 wide, so the width of "cheese" reveals the scale of its texture: 8 at
        // scale 1, 4 at scale 2.
        GpuAssets::addXML(name, *Xml::parse(R"(<TextureAtlas>
            <SubTexture name="cheese" x="0" y="0" width="8" height="4"/></TextureAtlas>)"));
    }

    auto note(const char* what) {
        // The callback keeps a pointer to the fixture's log and the bare text pointer, so it must
        // run before the test ends and be given a literal.
        return [notes = &log, what] { notes->push_back(what); };
    }

    // A valid texture file. Tests drop its last byte to get a damaged one.
    const Bytes picture = encodeAtf(Bitmap(8, 8, 0xFFD23C));
    std::vector<std::string> log;

private:
    test::TemporaryFolder _folder;
    std::shared_ptr<std::vector<std::string>> _reported = std::make_shared<std::vector<std::string>>();
};

TEST(DisplayScale, FollowsTheStage) {
    // A width of 479 is still SD and 480 is the first HD one. In four rows coef equals the smaller
    // of width / 480 and height / 320, for example 1080 / 320 = 3.375. The row of 800 by 480
    // expects 1.25 instead of 1.5, so that formula cannot replace the table.
    const struct {
        double width, height;
        const char* type;
        double contentScale, coef;
    } cases[] = {{479, 320, "SD", 1, 0.998},
                 {480, 320, "HD", 2, 1},
                 {800, 480, "HD", 1.333, 1.25},
                 {1920, 1080, "XHD", 1.185, 3.375},
                 {2048, 1536, "XHD", 1, 4.267}};
    for (const auto& expected : cases) {
        DisplayScale::measure(expected.width, expected.height, expected.height);
        EXPECT_EQ(DisplayScale::textureType, expected.type) << expected.width;
        EXPECT_NEAR(DisplayScale::contentScaleFactor, expected.contentScale, 0.001) << expected.width;
        EXPECT_NEAR(DisplayScale::coef, expected.coef, 0.001) << expected.width;
    }
}

TEST_F(Assets, ReadersOfOneArchiveShareOneReadAndAreAnsweredInOrder) {
    Archive archive;
    archive.addXml("maps.xml", "<maps count='4'/>");
    write("maps.bin", archive.encode());
    BinManager& pool = BinManager::getInstance();
    // Each reader gives up its hold right after reading. The second reader still finds the
    // archive, so a removal must count holds and not drop the archive at the first call.
    const auto readAndRemove = [&](const char* reader) {
        return [&, reader] {
            log.push_back(reader + pool.getObject("maps")->xml("maps.xml").attribute("count"));
            pool.removeObject("maps");
        };
    };

    pool.loadBin("maps.bin", "maps", readAndRemove("first"));
    // The name "maps" decides what is shared, not the path: other.bin is never written, and
    // reading it would fail.
    pool.loadBin("other.bin", "maps", readAndRemove("second"));
    // While the read is pending the archive is known but has no object yet.
    EXPECT_TRUE(pool.binExist("maps"));
    EXPECT_FALSE(pool.getObject("maps"));
    Loop::settle();
    EXPECT_FALSE(pool.binExist("maps"));

    pool.loadBin("maps.bin", "maps");
    Loop::settle();
    // The archive is held from the load before, so the callback runs inside the call, with no
    // settling needed.
    pool.loadBin("other.bin", "maps", note("at once"));
    EXPECT_THAT(log, ElementsAre("first4", "second4", "at once"));
}

TEST_F(Assets, MissingAndDamagedFilesAreNamedAndAnsweredWithAFailure) {
    const Bytes whole = Archive().encode();
    write("cut.bin", ByteView(whole).first(14));
    write("textures/HD/torn.atf", ByteView(picture).first(picture.size() - 1));
    write("textures/HD/undescribed.atf", picture);
    // Only torn gets a description, so its damaged bytes are what fails, while undescribed has a
    // whole file and fails for want of a description.
    describe("torn");

    for (const char* name : {"gone.bin", "cut.bin"}) {
        BinManager::getInstance().loadBin(name, name, note("loaded"), note("failed"));
        Loop::settle();
        EXPECT_THAT(takeReported(), ElementsAre(HasSubstr(name)));
        // A failed load must not leave its entry behind, or a later request for the same name
        // would find it there.
        EXPECT_FALSE(BinManager::getInstance().binExist(name));
    }
    for (const char* name : {"gone", "torn", "undescribed"}) {
        GpuAssets::getTextureAtlasAsync(name, note("loaded"), {.onFailure = note("failed")});
        Loop::settle();
        EXPECT_THAT(takeReported(), ElementsAre(HasSubstr(name)));
    }
    // Two archives and three atlases make five failures, and no success callback has run.
    EXPECT_EQ(log, std::vector<std::string>(5, "failed"));
}

TEST_F(Assets, RatsThatCannotBeLoadedTellEveryWaitingLoadWhichFile) {
    // This size selects HD, the folder the files below are written to.
    DisplayScale::measure(960, 640, 640);
    Archive descriptions;
    descriptions.addXml("rats1.xml", "<TextureAtlas/>");
    write("textures/HD/rats.bin", descriptions.encode());
    write("textures/HD/rats/rats1.atf", ByteView(picture).first(picture.size() - 1));
    std::vector<std::string> failures;
    const auto fail = [&](const std::string& file) { failures.push_back(file); };
    ManagerRats::getInstance().initialize(1, 2, note("loaded"), fail);
    // The second request comes while the first is pending. Both must be told the path of the torn
    // file, so it appears twice.
    ManagerRats::getInstance().initialize(2, 2, note("loaded"), fail);
    Loop::settle();
    EXPECT_THAT(failures, ElementsAre("textures/HD/rats/rats1.atf", "textures/HD/rats/rats1.atf"));
    EXPECT_TRUE(log.empty());
}

TEST_F(Assets, RequestsShareOneUploadAndARemovedAtlasIsRebuiltFromMemory) {
    write("textures/HD/animations/larder.atf", picture);
    describe("larder");
    std::vector<Ref<TextureAtlas>> answers;
    const auto ask = [&] {
        GpuAssets::getTextureAtlasAsync("larder", [&](const Ref<TextureAtlas>& atlas) { answers.push_back(atlas); },
                                        {.scaleFactor = 2, .subPath = "animations"});
    };

    // Two requests before the load and one after it must get the same atlas. The third is answered
    // without settling, or the list would have two entries when it is checked.
    ask();
    ask();
    EXPECT_TRUE(answers.empty());
    Loop::settle();
    ask();
    EXPECT_THAT(answers, ElementsAre(answers.at(0), answers.at(0), answers.at(0)));
    EXPECT_EQ(GpuAssets::getTexture("cheese")->width(), 4);

    GpuAssets::removeTextureAtlas("larder");
    EXPECT_FALSE(GpuAssets::existTexture("cheese"));
    // The file is spoiled on purpose: a rebuild that read it again would fail, so success proves
    // that the bytes were kept in memory. The width changes from 4 to 8 because the scale of 2
    // asked for earlier is not applied to them.
    write("textures/HD/animations/larder.atf", asBytes("no longer a texture"));
    ask();
    Loop::settle();
    EXPECT_EQ(GpuAssets::getTexture("cheese")->width(), 8) << "registered bytes take the stage's scale";
}

TEST_F(Assets, AnAtlasLastsAsLongAsItsKeepers) {
    GpuAssets::addATF("larder", picture);
    describe("larder");
    // The callback is there to be bound to the sprite; the tests look at the atlas alone.
    const auto keeperOfLarder = [] {
        const auto sprite = make<SpriteRemovable>();
        sprite->loadAtlas("larder", callbackOn(sprite, &Node::setVisible, true));
        return sprite;
    };

    keeperOfLarder()->destroy();
    Loop::settle();
    EXPECT_FALSE(GpuAssets::existTextureAtlas("larder")) << "it arrived for nobody";

    const auto first = keeperOfLarder();
    const auto second = keeperOfLarder();
    Loop::settle();
    first->destroy();
    // An explicit removal while second still holds the atlas must not take it away. It goes with
    // its last keeper.
    GpuAssets::removeTextureAtlas("larder");
    EXPECT_TRUE(GpuAssets::existTextureAtlas("larder"));
    second->destroy();
    EXPECT_FALSE(GpuAssets::existTextureAtlas("larder"));
}

TEST_F(Assets, TheApplicationAtlasIsBuiltOnceAtTheContentScale) {
    // This stage has a content scale of 2, so the region of 8 must come out 4 wide.
    DisplayScale::measure(480, 320, 320);
    GpuAssets::addATF("application", picture);
    describe("application");

    make<LoadApplicationAtlas>()->execute({});
    Loop::settle();
    EXPECT_EQ(GpuAssets::getTexture("cheese")->width(), 4);
    // There is no settling after this call, so the callback can only have run because the atlas
    // was already built.
    make<LoadApplicationAtlas>()->execute(note("at once"));
    EXPECT_THAT(log, ElementsAre("at once"));
}

TEST_F(Assets, AnApplicationAtlasThatCannotBeBuiltEndsTheGameWithADialog) {
    GpuAssets::addATF("application", ByteView(picture).first(picture.size() - 1));
    describe("application");

    // Capturing must start before the load, since the message is written while the loop settles.
    // The dialog is closed at the end so that it does not stay open for the next test.
    testing::internal::CaptureStderr();
    make<LoadApplicationAtlas>()->execute(note("went on"));
    Loop::settle();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("whiskora: A file of the game is missing or damaged"));
    EXPECT_TRUE(log.empty());
    EXPECT_THAT(takeReported(), ElementsAre(HasSubstr("application")));
    test::Toolkit::closeDialog();
}

TEST_F(Assets, PicturesAreSharedAndWaitersAreCalledLastFirst) {
    write("textures/HD/larder.png", Bitmap(8, 8, 0xFFD23C).encodePng());
    describe("larder");
    const std::string url = "textures/HD/larder.png";
    const Callback<> early = note("early");
    const Callback<> removed = note("removed");
    LoaderManagement& loaders = LoaderManagement::getInstance();
    // The waiter early is added twice but called once, and the calls run from the last added to
    // the first. Removal is given the same callback object that was added.
    for (const Callback<>& waiter : {early, early, removed, Callback<>(note("late"))})
        loaders.addCompletedC(url, waiter);
    loaders.removeCompletedC(url, removed);

    GpuAssets::getTextureAtlasAsync("larder", {}, {.fromATF = false});
    const auto unloaded = make<PngLoader>();
    unloaded->load(url, note("unloaded"));
    // Unloading before the picture arrives must silence this loader without disturbing the others
    // waiting for the same address.
    unloaded->unload();
    Loop::runFor(0.1);
    EXPECT_THAT(log, ElementsAre("late", "early"));
    EXPECT_TRUE(GpuAssets::existTexture("cheese"));

    Ref<const Bitmap> shared;
    const auto latecomer = make<PngLoader>();
    latecomer->load(url, [&](const Ref<const Bitmap>& bitmap) { shared = bitmap; });
    Loop::settle();
    // The latecomer must receive the very bitmap registered for the atlas, not a second decoded
    // copy.
    EXPECT_EQ(shared, GpuAssets::getBitmap("larder"));
}

// Runs with the game's own pictures; the parameter is the width of the stage.
class BakedPictures : public testing::TestWithParam<int> {};

TEST_P(BakedPictures, HaveTheirSizeInEveryDefinition) {
    const int width = GetParam();
    const test::Toolkit toolkit({width, width * 2 / 3});
    // Expected sizes are given for a stage 960 wide and scaled from there: the button of 240
    // pixels should measure 480 at a width of 1920.
    const double pixelsPerHdPixel = width / 960.0;
    EXPECT_NEAR(GpuAssets::getTexture("bouton65Vert")->width(), 240 * pixelsPerHdPixel, 1);

    int answers = 0;
    ManagerRats& rats = ManagerRats::getInstance();
    // The first callback counts if loading is not complete yet, the second if it is. The sum is 2
    // only if the first request is answered before the rest has loaded.
    rats.initialize(1, 3, [&] { answers += rats.isInitialised() ? 0 : 1; });
    rats.initialize(4, 5, [&] { answers += rats.isInitialised() ? 1 : 0; });
    Loop::settle();
    EXPECT_EQ(answers, 2);

    const auto image = make<Image>();
    for (const int id : {1, 39, 40, 76, 77, 113, 114, 151, 152}) {
        const auto atlas = GpuAssets::getTextureAtlas("rats" + std::to_string(ManagerRats::getAtlasIdByCid(id)));
        EXPECT_TRUE(atlas->findTexture("rat" + std::to_string(id))) << id;
        // The image is reused with a wrong, mirrored scale, which getRat has to replace; otherwise
        // the height would carry the factor of three.
        image->setScale(-3);
        // 268 pixels at a width of 960 is the full height, so 536 at 1920. The rats differ in
        // height, hence a range and not one value.
        const double shareOfFullHeight = ManagerRats::getRat(id, image)->height() / (268 * pixelsPerHdPixel);
        EXPECT_THAT(shareOfFullHeight, testing::AllOf(testing::Gt(0.55), testing::Lt(1.01))) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Slow, BakedPictures, testing::Values(450, 960, 1920));

} // namespace
} // namespace utils
