/*
 * Checks a player's flag and the vial that times a turn, each on the toolkit's stage without a
 * board screen around it. A test builds the view from plain data, then reads its captions or
 * compares the stage bounds of its parts. The views draw from the "game" atlas, which the fixture
 * requests before any of them is built.
 */
#include "platform/display/Bitmap.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "plugins/application/views/screen/ui/game/VialTime.h"
#include "tests/support/Toolkit.h"
#include "tools/play/Scene.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;

struct Hud : testing::Test {
    // The toolkit member is already built when this body runs. The empty loop step gives the atlas
    // request a chance to complete.
    Hud() {
        GpuAssets::getTextureAtlasAsync("game", {});
        Loop::runFor(0);
    }

    // Takes the captions of hidden nodes as well, so finding a text here does not prove that it
    // can be seen.
    static std::vector<std::string> texts(Node& root) {
        std::vector<std::string> found;
        const std::function<void(Node&)> collect = [&](Node& node) {
            for (const auto& caption : play::textsOf(node))
                found.push_back(caption.text);
            if (const auto* container = dynamic_cast<Container*>(&node))
                for (const auto& child : container->children())
                    collect(*child);
        };
        collect(root);
        return found;
    }

    test::Toolkit toolkit;
};

// The level is the rank's tens, and at least 1: rank 137 gives 13, 19 gives 1, and 0 is raised to
// 1. An anonymous player keeps the name but shows level 1 whatever the rank.
TEST_F(Hud, AFlagShowsTheNameAndTheRankLevel) {
    struct Case {
        int rank;
        bool anonymous;
        const char* level;
    };
    for (const auto& [rank, anonymous, level] :
         {Case{0, false, "Level 1"}, Case{19, false, "Level 1"}, Case{20, false, "Level 2"},
          Case{137, false, "Level 13"}, Case{137, true, "Level 1"}}) {
        const auto player = make<MyUserVo>();
        player->firstname = "Bea";
        player->rank = rank;
        player->anonymous = anonymous;
        const auto flag = addAt(toolkit.screens, make<UIPlayerHud>(player, UIPlayerHud::PINK, UIPlayerHud::GAME_MODE));
        EXPECT_THAT(texts(*flag), Contains("Bea")) << rank;
        EXPECT_THAT(texts(*flag), Contains(level)) << rank;
        flag->destroy();
    }
    // A null player is allowed and gets the default name and the lowest level.
    const auto nobody = addAt(toolkit.screens, make<UIPlayerHud>(nullptr, UIPlayerHud::GREEN, UIPlayerHud::GAME_MODE));
    EXPECT_THAT(texts(*nobody), Contains("Level 1"));
    EXPECT_THAT(texts(*nobody), Contains(GetTrad::getString("DEFAULT_PLAYER")));
}

TEST_F(Hud, OnTheEndScreensThePicturesSitInTheBannerUnderItsStrings) {
    // Registered by hand under the name that showUserPicture() needs, and removed at the end
    // because the assets are shared beyond this test.
    GpuAssets::addTexture("useravatar", Texture::fromBitmap(Bitmap(8, 8)));
    for (const char* mode : {UIPlayerHud::RESULT_MODE, UIPlayerHud::BOSS_RESULT_MODE}) {
        SCOPED_TRACE(mode);
        const auto flag = addAt(toolkit.screens, make<UIPlayerHud>(nullptr, UIPlayerHud::GREEN, mode));
        const Rect banner = flag->flagImg()->stageBounds();
        EXPECT_LT(flag->stageBounds().y, banner.y) << "the strings hang above the banner";
        flag->showUserPicture();
        EXPECT_FALSE(UtilsDisplayGpu::findChild(flag, "didPlayer")->visible());
        const Rect picture = UtilsDisplayGpu::findChild<Container>(flag, "quadFlag")->children().front()->stageBounds();
        // The picture's top lies a scaled 20 below the banner's top, and the two share their
        // middle.
        EXPECT_NEAR(picture.y, banner.y + ScaleFactor::resize(20), 1e-6);
        EXPECT_NEAR(picture.center().x, banner.center().x, 1e-6);
        flag->destroy();
    }
    GpuAssets::removeTexture("useravatar");
}

TEST_F(Hud, ABossPortraitFillsTheBannerUnlessAPictureWasAskedFirst) {
    const auto portrait = Texture::fromBitmap(Bitmap(8, 8));
    const auto boss =
        addAt(toolkit.screens, make<UIPlayerHud>(nullptr, UIPlayerHud::PINK, UIPlayerHud::BOSS_RESULT_MODE));
    boss->showBossPortrait(portrait);
    const Rect banner = boss->flagImg()->stageBounds();
    const Ref<Node> image = UtilsDisplayGpu::findChild(boss, "imgPortrait");
    ASSERT_TRUE(image);
    EXPECT_FALSE(UtilsDisplayGpu::findChild(boss, "didPlayer")->visible());
    EXPECT_NEAR(image->stageBounds().center().x, banner.center().x, 1e-6);
    EXPECT_GT(image->stageBounds().y, banner.y);

    const auto player = make<MyUserVo>();
    player->picture = "//pictures.example/bea.png";
    const auto peer = addAt(toolkit.screens, make<UIPlayerHud>(player, UIPlayerHud::PINK, UIPlayerHud::RESULT_MODE));
    // No time passes between the two calls, so the request alone is enough to keep the portrait
    // out, whether or not the picture has arrived.
    peer->showOppPicture();
    peer->showBossPortrait(portrait);
    EXPECT_FALSE(UtilsDisplayGpu::findChild(peer, "imgPortrait"));
    peer->destroy();
    toolkit.takeProblems();
}

// Starting twice must not drain twice as fast. After 3.05 seconds three ticks have passed, so 57
// sixtieths of the liquid are left; a second timer would leave 54.
TEST_F(Hud, TheVialDrainsEachSecondOfItsTurnAndRefillsAfter) {
    const auto vial = addAt(toolkit.screens, make<VialTime>(60, "green"));
    const double full = vial->liquidWidth();
    vial->start();
    vial->start();
    Loop::runFor(0.1);
    EXPECT_GT(vial->rotation(), 0);
    Loop::runFor(2.95);
    EXPECT_NEAR(vial->liquidWidth(), full - 3 * full / 60, 1e-6);
    vial->stop();
    EXPECT_EQ(vial->liquidWidth(), full);
    EXPECT_EQ(vial->rotation(), 0);
    // A timer that survived stop() would tick in these two seconds and lower the refilled liquid.
    Loop::runFor(2);
    EXPECT_EQ(vial->liquidWidth(), full);
    vial->remove();
}

} // namespace
} // namespace game
