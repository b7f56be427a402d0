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
    Hud() {
        GpuAssets::getTextureAtlasAsync("game", {});
        Loop::runFor(0);
    }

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
    const auto nobody = addAt(toolkit.screens, make<UIPlayerHud>(nullptr, UIPlayerHud::GREEN, UIPlayerHud::GAME_MODE));
    EXPECT_THAT(texts(*nobody), Contains("Level 1"));
    EXPECT_THAT(texts(*nobody), Contains(GetTrad::getString("DEFAULT_PLAYER")));
}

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
    Loop::runFor(2);
    EXPECT_EQ(vial->liquidWidth(), full);
    vial->remove();
}

} // namespace
} // namespace game
