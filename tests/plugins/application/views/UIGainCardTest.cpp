#include "plugins/application/views/screen/ui/reward/UIGainCard.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/statics/Datas.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/ui/Compose.h"

namespace game {
namespace {

/// The reveal as the shop and the lottery show it: no boss, on a layer of its own.
struct GainCard : RunningGameTest {
    Ref<UIGainCard> reveal(bool withShare, int bossId = -1) {
        const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
        const Ref<UIGainCard> made = make<UIGainCard>(addSprite(Display::stage()), card, nullptr, withShare, bossId);
        made->addEvent(UIGainCard::CONTINUE, [this] { ++continued; });
        made->addEvent(UIGainCard::SHARE, [this](const WhiskoraShareVO& post) { shared.push_back(post.picture); });
        return made;
    }

    int continued = 0;
    std::vector<std::string> shared;
};

TEST_F(GainCard, WithoutABossTheCoverShowsAndOnlyContinueWithoutShare) {
    const Ref<UIGainCard> shown = reveal(false);
    Loop::runFor(6);
    EXPECT_TRUE(find("gainCover"));
    EXPECT_FALSE(find("btnGainShare")->visible());
    const Ref<Node> next = find("btnGainContinue");
    EXPECT_GT(next->x(), Display::size().width / 2.0);
    tap(*next);
    EXPECT_EQ(continued, 1);
    shown->destroy();
}

TEST_F(GainCard, AShareCentresContinueAndOnlyABossRewardTouchesTheBossProgress) {
    for (const int bossId : {-1, 7}) {
        Datas::boss_modificator = 0;
        const Ref<UIGainCard> shown = reveal(true, bossId);
        Loop::runFor(6);
        EXPECT_EQ(find("gainCover") != nullptr, bossId == -1);
        tap(*find("btnGainShare"));
        EXPECT_FALSE(find("btnGainShare")->visible());
        EXPECT_DOUBLE_EQ(find("btnGainContinue")->x(), Display::size().width / 2.0);
        EXPECT_EQ(Datas::boss_modificator, bossId == -1 ? 0 : -1);
        shown->destroy();
    }
    EXPECT_EQ(shared, std::vector<std::string>(2, Datas::URL_BASE + "images/rats/1.png"));
}

TEST_F(GainCard, OneDestroyedBeforeItsAnimationArrivesShowsNothing) {
    reveal(true)->destroy();
    Loop::runFor(6);
    EXPECT_FALSE(find("btnGainContinue"));
    EXPECT_FALSE(GpuAssets::existTextureAtlas("animGain"));
}

} // namespace
} // namespace game
