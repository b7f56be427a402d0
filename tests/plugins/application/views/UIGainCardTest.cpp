/*
 * Plays the card reveal in a running game and checks its cover, buttons, rating prompt and early
 * end. Time is what matters here: the card grows in, a rating prompt may follow, and the buttons
 * come last, so the tests advance the loop by measured steps and look for nodes by name. The
 * fixture counts CONTINUE and keeps the picture of each SHARE. Tests destroy the reveal they made,
 * since the next round or test looks up the same node names.
 */
#include "plugins/application/views/screen/ui/reward/UIGainCard.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/time/Loop.h"
#include "platform/uikit/Dialog.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/popup/push/NotationPushPopup.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/Compose.h"

namespace game {
namespace {

/// The reveal as the shop and the lottery show it: no boss, on a layer of its own.
struct GainCard : RunningGameTest {
    // The storage has to be open before a test saves or removes the rating record.
    GainCard() { EncryptedStorage::getInstance().initialize("77"); }

    Ref<UIGainCard> reveal(bool withShare, int bossId = -1) {
        // A clone, so that nothing done to the revealed card reaches the definition shared through
        // ModelData.
        const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
        const Ref<UIGainCard> made =
            make<UIGainCard>(addSprite(Display::stage()), card, addSprite(Display::stage()), withShare, bossId);
        made->addEvent(UIGainCard::CONTINUE, [this] { ++continued; });
        made->addEvent(UIGainCard::SHARE, [this](const WhiskoraShareVO& post) { shared.push_back(post.picture); });
        return made;
    }

    /// Runs the reveal until its card has grown in.
    static void untilTheCardSettles() {
        const auto settled = [] {
            const Ref<Node> card = find("gainCard");
            return card && card->alpha() == 1 && card->scaleX() == 1;
        };
        // Steps of 0.05 find the moment closely enough for the timing checks that follow, and a
        // hundred of them give up after 5 seconds.
        for (int step = 0; step < 100 && !settled(); ++step)
            Loop::runFor(0.05);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(settled());
    }

    // Null when no popup is open and also when the current one is of another kind.
    static Ref<NotationPushPopup> ratingPrompt() {
        return std::dynamic_pointer_cast<NotationPushPopup>(PopupManager::getInstance().currentPopup());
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
    for (const int bossId : {-1, 5}) {
        // The value is static and would carry over from one round to the next. Boss 5 earns the
        // reward yet lies below the sixth, so no rating prompt holds back the buttons.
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

TEST_F(GainCard, FromTheSixthBossADueRatingPromptComesBeforeTheButtons) {
    struct Case {
        int bossId;
        bool rated;
        bool asks;
    };
    // Bosses 6 and 12 show that the prompt is due from the sixth on, not at the sixth alone. Boss
    // 5 and no boss fall short, and boss 7 is far enough but already rated.
    for (const auto& [bossId, rated, asks] : {Case{6, false, true}, Case{12, false, true}, Case{5, false, false},
                                              Case{-1, false, false}, Case{7, true, false}}) {
        SCOPED_TRACE(bossId);
        if (rated)
            NotationPushPopup::saveNotationOK();
        const Ref<UIGainCard> shown = reveal(true, bossId);
        untilTheCardSettles();
        // The prompt is due about 2 seconds after the card has settled: absent at 1.9, there at
        // 2.1. Without a prompt the continue button is already up at 1.9.
        Loop::runFor(1.9);
        EXPECT_FALSE(ratingPrompt());
        EXPECT_EQ(find("btnGainContinue") == nullptr, asks);
        Loop::runFor(0.2);
        ASSERT_EQ(ratingPrompt() != nullptr, asks);
        if (asks) {
            Loop::runFor(1);
            EXPECT_FALSE(find("btnGainContinue"));
            // The buttons wait for the prompt to close, however long it stays.
            ratingPrompt()->close();
            Loop::runFor(1);
            EXPECT_TRUE(find("btnGainContinue"));
        }
        shown->destroy();
        // Removed after each round, so that a saved rating cannot silence the prompt in a later
        // case.
        EncryptedStorage::getInstance().removeData(NotationPushPopup::RECORD_KEY);
    }
}

TEST_F(GainCard, OneDestroyedWhileTheRatingPromptIsDueShowsNeitherPromptNorButtons) {
    const Ref<UIGainCard> shown = reveal(true, 6);
    untilTheCardSettles();
    // This falls between the settled card and the prompt. The Ref is still held, so destroy()
    // itself must cancel what is due, not the end of the object.
    shown->destroy();
    Loop::runFor(4);
    EXPECT_FALSE(ratingPrompt());
    EXPECT_FALSE(find("btnGainContinue"));
}

TEST_F(GainCard, OneDestroyedBeforeItsAnimationArrivesShowsNothing) {
    reveal(true)->destroy();
    Loop::runFor(6);
    EXPECT_FALSE(find("btnGainContinue"));
    // An animation arriving after the end must not leave its atlas registered either.
    EXPECT_FALSE(GpuAssets::existTextureAtlas("animGain"));
}

TEST_F(GainCard, AGarbledAnimationIsSkippedAndTheCardStillComes) {
    // Planted before the reveal is made, under the atlas name it uses.
    GpuAssets::addATF("animGain", asBytes("gnawed"));
    const Ref<UIGainCard> shown = reveal(false);
    untilTheCardSettles();
    EXPECT_FALSE(std::ranges::any_of(Display::overlay().children(), [](const Ref<Node>& node) {
        return as<Dialog>(node) != nullptr;
    })) << "nothing ends the game";
    Loop::runFor(1);
    const Ref<Node> next = find("btnGainContinue");
    ASSERT_TRUE(next);
    tap(*next);
    EXPECT_EQ(continued, 1);
    shown->destroy();
}

} // namespace
} // namespace game
