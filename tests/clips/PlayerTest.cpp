/*
 * Builds small movie clips from XML assembled in strings and checks how they play, seek, stack
 * children, clone, dispose and scale, then how a skeletal player loads its atlas and reports its
 * events. The helpers feed one another: movie and images write objects, documentOf wraps them with
 * an atlas, and clipOf imports the result, so a test spells out little more than its frames. Clip
 * tests pass time by calling advanceTime themselves, while the player tests go through Loop.
 * GpuAssets and DisplayScale are shared state, filled under the name "show" before a clip or
 * player asks for it.
 */
#include "clips/ClipImporter.h"
#include "clips/GetConvertedClip.h"
#include "clips/UIRigmesh.h"
#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/data/Strings.h"
#include "platform/display/Atf.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace clips {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

const std::string PICTURE = "<texture atlas='0' region='box'/>";

/// Each frame is a word whose letters are the objects shown: A is object 1, B object 2, and so on.
std::string movie(const std::vector<std::string>& frames, std::string scenes = "") {
    // The movie is object 0 when it comes first in the document, which is why letters start at 1:
    // the word "CB" lists object 3, then object 2. An empty word makes a frame without children.
    std::string xml = "<object type='movie clip' name='A'><frames>";
    for (const std::string& frame : frames) {
        xml += "<frame>";
        for (const char letter : frame)
            xml += "<child object='" + std::to_string(letter - 'A' + 1) + "'/>";
        xml += "</frame>";
    }
    // By default one nameless scene spans all the frames, since scenes that do not fit the frame
    // count make the import fail.
    if (scenes.empty())
        scenes = "<scene numFrames='" + std::to_string(frames.size()) + "'/>";
    return xml + "</frames><scenes>" + scenes + "</scenes></object>";
}

// Objects are named after their letters so that a test can read the children back as a word and
// compare it with the frame.
std::string images(std::string_view names) {
    std::string xml;
    for (const char name : names)
        xml += "<object type='image' name='" + std::string(1, name) + "'>" + PICTURE + "</object>";
    return xml;
}

// At frameRate 10 a frame lasts 0.1 s, the unit behind the times used below. The region is 52 by
// 32, yet its images are expected to measure 50 by 30, two less each way.
Xml documentOf(const std::string& objects) {
    return *Xml::parse("<clip frameRate='10'><atlases><TextureAtlas imagePath='show.png'>"
                       "<SubTexture name='box' x='0' y='0' width='52' height='32'/>"
                       "</TextureAtlas></atlases><objects>" +
                       objects + "</objects></clip>");
}

Ref<ConvertedClip> clipOf(const std::string& objects, double scaleChild = 1) {
    return ClipImporter::importFromBitmap(documentOf(objects), {Bitmap(64, 64)}, scaleChild);
}

// The frames are empty because just the position matters here. Label frames count within their
// scene, so z is frame 4 of b and frame 14 of the whole clip.
Ref<ConvertedClip> twoScenes() {
    return clipOf(movie(std::vector<std::string>(15),
                        "<scene name='a' numFrames='10'>"
                        "<label name='x' frame='2'/><label name='y' frame='5'/></scene>"
                        "<scene name='b' numFrames='5'><label name='z' frame='4'/></scene>"));
}

// Gives scene, frame within the scene and ">" while playing, as in "a3>". A clip with the default
// nameless scene starts with the number.
std::string placeOf(const Ref<ConvertedClip>& clip) {
    return clip->currentScene()->name + std::to_string(clip->currentFrame()) + (clip->isPlaying() ? ">" : "");
}

// 0.25 s is two frames, 1 to 3, with 0.05 s left over. Seeking keeps that rest, so 0.06 s more
// makes 0.11 s and one step to 4. From b5 the remaining 0.01 s and 0.75 s give seven steps: 1, 2,
// 3, 4, 5, 1, 2, never leaving b. A zero frame rate freezes the clip without marking it as
// stopped.
TEST(ConvertedClipTest, PlaysByTimeAndLoopsWithinItsScene) {
    const auto clip = twoScenes();
    clip->advanceTime(0.25);
    EXPECT_EQ(placeOf(clip), "a3>");
    clip->playFrom(3);
    clip->advanceTime(0.06);
    EXPECT_EQ(placeOf(clip), "a4>") << "the time gathered is kept";
    clip->playFrom(5, "b");
    clip->advanceTime(0.75);
    EXPECT_EQ(placeOf(clip), "b2>");
    clip->frameRate = 0;
    clip->advanceTime(9);
    EXPECT_EQ(placeOf(clip), "b2>");
    EXPECT_EQ(clip->totalFrames(), 15);
}

TEST(ConvertedClipTest, MovesByNumberLabelAndScene) {
    const auto clip = twoScenes();
    const std::pair<std::function<void()>, std::string> moves[] = {
        {[&] { clip->prevScene(); }, "a1>"},        {[&] { clip->prevFrame(); }, "a10"},
        {[&] { clip->nextFrame(); }, "a1"},         {[&] { clip->playFrom(" 3.9 "); }, "a3>"},
        {[&] { clip->nextScene(); }, "b1>"},        {[&] { clip->nextScene(); }, "b1>"},
        {[&] { clip->stopAt("z"); }, "b4"},         {[&] { clip->prevScene(); }, "a10"},
        {[&] { clip->playFrom("z", "b"); }, "b4>"}, {[&] { clip->stopAt(4, "a"); }, "a4"}};
    // The moves form a chain, each starting where the one before ended, so their order matters.
    // Single steps wrap within the scene and stop the clip, whereas scene changes keep it playing
    // or stopped and do not go past the first or last scene. The text " 3.9 " counts as a number
    // and is cut to 3.
    for (const auto& [move, place] : moves) {
        move();
        EXPECT_EQ(placeOf(clip), place);
    }
    // At a4 the current label is the latest one passed, x from frame 2, but no label sits on frame
    // 4 itself. The next step reaches y on frame 5.
    EXPECT_EQ(clip->currentLabel(), "x");
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrameLabel(), "y");
}

TEST(ConvertedClipTest, ABadTargetChangesNothing) {
    const auto clip = twoScenes();
    clip->stopAt(2);
    // The limits are those of the scene: 11 fails in a, which has 10 frames, although the clip has
    // 15. Likewise z exists, but in b, and a label is looked up in the current scene when none is
    // named.
    const std::tuple<Value, std::optional<std::string>, std::string> targets[] = {
        {11, {}, "Frame out of range."},    {6, "b", "Frame out of range."},
        {"", {}, "Frame out of range."},    {1, "c", "Cannot find scene 'c'"},
        {"z", {}, "Cannot find label 'z'"}, {Value::list(), {}, "Invalid frame object"}};
    for (const auto& target : targets) {
        EXPECT_THAT([&] { clip->playFrom(std::get<0>(target), std::get<1>(target)); },
                    ThrowsMessage<ClipError>(StrEq(std::get<2>(target))));
        EXPECT_EQ(placeOf(clip), "a2");
    }
}

// The frames hold the awkward changes: a subset, an empty frame and a full reversal. Matching the
// set of children is not enough; their order must follow the current frame too.
TEST(ConvertedClipTest, StacksEveryFrameInItsOwnOrder) {
    const std::vector<std::string> frames{"AB", "CBDA", "D", "", "DCBA", "ABCD"};
    const auto clip = clipOf(movie(frames) + images("ABCD"));
    for (const std::string& frame : frames) {
        std::string shown;
        for (const Ref<Node>& child : clip->children())
            shown += child->name();
        EXPECT_EQ(shown, frame);
        clip->nextFrame();
    }
}

// The parent shows the nested clip in frame 1 and nothing in frame 2. The nested clip goes from 1
// to 3 in the first turn, rests while hidden in the second, and goes from 3 to 5 in the third.
// Running while hidden would bring it to 7, and restarting when shown again would leave it at 3.
TEST(ConvertedClipTest, ANestedClipRunsOnlyWhileShownEvenIfItsParentIsStopped) {
    const auto clip = clipOf(movie({"A", ""}) + movie(std::vector<std::string>(9)));
    const auto nested = as<ConvertedClip>(clip->childAt(0));
    clip->stop();
    for (int turn = 0; turn < 3; ++turn) {
        clip->advanceTime(0.21);
        clip->nextFrame();
    }
    EXPECT_EQ(nested->currentFrame(), 5);
}

TEST(ConvertedClipTest, ACloneHasItsOwnObjectsOfTheSameSizeAndDisposalFreesThemAll) {
    const int nodesBefore = Node::liveCount();
    auto clip = clipOf(movie({"A", "BA"}) + images("A") +
                       "<object type='sprite'><children><child object='3'/></children></object>" + images("C"));
    clip->stopAt(2);
    auto copy = clip->clone();
    EXPECT_EQ(placeOf(copy), "1>");
    // A plain pointer, used for identity alone: a Ref held here could keep the node alive and
    // upset the count at the end.
    const Node* first = copy->childAt(0).get();
    EXPECT_NE(first, clip->childAt(1).get());
    EXPECT_EQ(first->bounds(), (Rect{0, 0, 50, 30}));
    // Frame 2 puts the sprite below the image, so the image moves from index 0 to 1 but must
    // remain the same node.
    copy->nextFrame();
    EXPECT_EQ(copy->childAt(1).get(), first);
    copy->flattenChildren();
    EXPECT_EQ(copy->clone()->bounds(), clip->bounds());

    const auto atlas = clip->textureAtlases.at(0);
    clip->dispose();
    copy->dispose();
    clip->advanceTime(1);
    EXPECT_TRUE(atlas->destroyed());
    // The two nodes left are clip and copy themselves, still held by this test. Their children and
    // the temporary clone must be gone.
    EXPECT_EQ(Node::liveCount(), nodesBefore + 2);
}

TEST(ClipImporterTest, AFaultyDocumentIsRefused) {
    // Objects are checked even if no frame shows them, as with the text object. In the last case
    // object 1 shows itself in its second frame, and the import must notice this without playing
    // that far.
    const std::pair<std::string, std::string> faults[] = {
        {movie({""}) + "<object type='text'/>", "Unhandled object type: text"},
        {images("A"), "not a movie clip"},
        {movie({"B"}) + images("A"), "no object \"2\""},
        {movie({""}) + replaceAll(images("A"), "box", "bag"), "\"bag\" is not loaded"},
        {movie({""}) + "<object type='sprite'/>", "\"children\""},
        {movie({""}, "<scene numFrames='2'/>"), "does not fit"},
        {movie({"A"}) + movie({"", "A"}), "nested without end"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { clipOf(fault.first); }, ThrowsMessage<ClipError>(HasSubstr(fault.second)));
    EXPECT_THROW(GetConvertedClip::withName("unknown"), ClipError);
}

TEST(GetConvertedClipTest, ScalesToTheDeviceAndSizesImagesInPixels) {
    const Xml document = documentOf(movie({"A"}) + images("A"));
    GpuAssets::addXML("show", document);
    // The texture has scale 2, yet the image must stay 50 wide at scale 1, because its size is
    // counted in pixels.
    GpuAssets::addTextureAtlas("show", make<TextureAtlas>(Texture::fromBitmap(Bitmap(64, 64), 2),
                                                          document.child("atlases").child("TextureAtlas")));
    // The definitions double from SD to HD to XHD, and the clip is scaled by device over base: XHD
    // on SD gives 4, hence a width of 200. An unknown base counts as HD.
    const std::tuple<std::string, std::string, double> cases[] = {
        {"SD", "HD", 0.5}, {"XHD", "HD", 2}, {"HD", "XHD", 0.5}, {"XHD", "SD", 4}, {"XHD", "other", 2}, {"", "SD", 1}};
    for (const auto& [device, base, scale] : cases) {
        DisplayScale::textureType = device;
        EXPECT_EQ(GetConvertedClip::withName("show", true, base)->width(), 50 * scale) << device << base;
    }
    EXPECT_EQ(GetConvertedClip::withName("show", false, "XHD")->scaleX(), 1);
}

// Runs the player on a real stage and a simulated content folder, recording its events in order.
class UIRigmeshTest : public testing::Test {
protected:
    struct Log : Object {
        void note(const EventBasicGpu& event) { events.push_back(event.type); }
        std::vector<std::string> events;
    };

    UIRigmeshTest() {
        Folders::setContent(folder.path());
        EXPECT_TRUE(saveFile(folder.path() / "textures/HD/animations/show.atf", encodeAtf(Bitmap(8, 8))));
        GpuAssets::addXML("show", *Xml::parse("<a><SubTexture name='dot' x='0' y='0' width='8' height='8'/></a>"));
        // The slot moves from 0 to 60 in one second, so its position tells the time played: 30
        // means half a second.
        GpuAssets::addXML("skeleton_show", *Xml::parse(R"(<skeleton><armature name="show"><slot name="a" image="dot"/>
            <animation name="play" duration="1"><track target="a"><key time="0" x="0"/><key time="1" x="60"/></track>
            </animation></armature></skeleton>)"));
    }

    Ref<UIRigmesh> newPlayer() {
        // Listeners can be added after construction because the atlas arrives through the loop,
        // not within the constructor.
        const auto player = make<UIRigmesh>(Display::stage().addChild(make<Sprite>()), "show");
        player->addEventListener(UIRigmesh::READY, callbackOn(log, &Log::note));
        player->addEventListener(UIRigmesh::ANIMATION_COMPLETE, callbackOn(log, &Log::note));
        return player;
    }

    test::TemporaryFolder folder;
    Ref<Log> log = make<Log>();
};

TEST_F(UIRigmeshTest, LoadsItsAtlasAndPlaysToItsCompletion) {
    const auto player = newPlayer();
    EXPECT_FALSE(player->isReady());
    Loop::settle();
    // Playing starts by itself once the atlas is there. The tolerance of 1.5 stands for 0.025 s of
    // play, and the two seconds after stop must neither move the picture nor complete the
    // animation.
    Loop::runFor(0.5);
    player->stop();
    Loop::runFor(2);
    EXPECT_NEAR(player->content()->bounds().center().x, 30, 1.5);
    EXPECT_THAT(log->events, testing::ElementsAre("READY"));
    EXPECT_TRUE(player->clone()->isPlaying()) << "with the atlas loaded, at once";

    // The player is destroyed from within its own completion event. The event must still reach the
    // log, and the atlas stays registered.
    player->addEventListener(UIRigmesh::ANIMATION_COMPLETE, callbackOn(player, &Object::destroy), -1);
    player->play();
    Loop::runFor(2);
    EXPECT_THAT(log->events, testing::ElementsAre("READY", "ANIMATION_COMPLETE"));
    EXPECT_TRUE(GpuAssets::existTextureAtlas("show"));
}

TEST_F(UIRigmeshTest, NeverBecomesReadyWhenDestroyedEarlyOrWithoutItsSkeleton) {
    // Destroyed before the loop has run, the player must not leave an atlas behind when the load
    // would have ended.
    newPlayer()->destroy();
    Loop::settle();
    EXPECT_FALSE(GpuAssets::existTextureAtlas("show"));

    GpuAssets::removeXML("skeleton_show");
    const auto player = newPlayer();
    Loop::settle();
    player->play();
    EXPECT_FALSE(player->isPlaying());
    // Both players write to the same log, so an empty log covers the destroyed one and the one
    // without a skeleton.
    EXPECT_THAT(log->events, testing::IsEmpty());
}

} // namespace
} // namespace clips
