/*
 * Raises push and crate events by hand and checks what they leave in the stored records, the
 * counters and the answering events. The fixture sets up a popup container, an active push manager
 * and one crate for the tests to hand over. Server calls are taken and answered inside the test,
 * so it decides whether a purchase is refused, granted or fails. The picture test needs none of
 * this and calls its function directly.
 */
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/display/Display.h"
#include "platform/display/Sprite.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelPushes.h"
#include "plugins/application/views/popup/pushPopup/PromoPushPopup.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

Ref<Push> pushOf(const std::string& attributes) {
    return make<Push>(*Xml::parse("<push " + attributes + "/>"));
}

struct PushDisplay : GameTest {
    PushDisplay() {
        EncryptedStorage::getInstance().initialize("7");
        root = Display::stage().addChild(make<Sprite>());
        root->addChild(make<Sprite>())->setName("_popupContainer");
        PushDataManager::active = true;
        crate->id = 1;
        crate->credit_2 = 14;
        crate->boosters = {3};
    }

    Value record(const Push& push) { return ModelPushes::storedRecords()[push.key()]; }

    Ref<Sprite> root;
    Ref<MobileCrateVo> crate = make<MobileCrateVo>();
};

TEST_F(PushDisplay, AFirstDisplayOpensTheWindowAndLaterOnesKeepIt) {
    // The clock is set in milliseconds but the record holds seconds: the window ends at
    // 1'800'000'000 + 2 * 86'400.
    WallClock::simulate(1'800'000'000'000);
    const Ref<Push> promo = pushOf(R"(type="promo" id="1" name="B1G1F" activeTime="2-days")");
    raise(PushEvent::SHOW_PUSH, promo, crate, false);
    WallClock::advance(100);
    raise(PushEvent::SHOW_PUSH, promo, crate, false);
    EXPECT_EQ(record(*promo)["activeTime"], Value(1'800'000'000 + 172'800));
    EXPECT_EQ(record(*promo)["totalViews"], Value(2));
    EXPECT_EQ(PushDataManager::getInstance().getInfo("promo_1_views"), Value(2));
}

TEST_F(PushDisplay, TheInterstitialCountsNothing) {
    const Ref<Push> advert = pushOf(R"(type="moPub" id="1" activeTime="90")");
    raise(PushEvent::SHOW_PUSH, advert, nullptr, false);
    // No file was loaded in this fixture, so a record could only come from the display itself.
    EXPECT_TRUE(record(*advert).isUndefined());
    EXPECT_EQ(PushDataManager::getInstance().getInfo("moPub_1_views"), Value(0));
}

TEST_F(PushDisplay, TheCrateIsPaidInItsCurrencyAndGivesItsCards) {
    std::vector<std::string> answers;
    // Both listeners write to one list, so the last check covers the order of the answers as well
    // as their content.
    context->eventDispatcher().addEventListener(ShopEvent::NOT_ENOUGH_CREDITS, [&](int currency) {
        answers.push_back("short of " + std::to_string(currency));
    });
    context->eventDispatcher().addEventListener(PushEvent::MOBILE_CRATE_BOUGHT, [&](bool success, const Cards& cards) {
        answers.push_back((success ? "bought " : "failed ") + std::to_string(cards.size()));
    });
    model<ModelData>().cards = CardDefinitions(*Xml::parse(R"(<c><card id="40" e="-1" r="2"/></c>)"));
    const int cid = 40;

    raise(PushEvent::BUY_MOBILE_CRATE, crate);
    const Call refused = takeCall("buyMobileCrate");
    EXPECT_EQ(refused.arguments, Value::list({1}));
    refused.answer(false);
    raise(PushEvent::BUY_MOBILE_CRATE, crate);
    // The same card twice counts as two cards; duplicates are not merged.
    takeCall("buyMobileCrate").answer(Value::list({Value::record({{"cid", cid}}), Value::record({{"cid", cid}})}));
    raise(PushEvent::BUY_MOBILE_CRATE, crate);
    // A failed call still raises MOBILE_CRATE_BOUGHT, with false and no cards.
    takeCall("buyMobileCrate").fail(Value("fault"));
    EXPECT_THAT(answers, ElementsAre("short of 2", "bought 2", "failed 0"));
}

TEST(PromoPushPopup, ThePictureIsNamedByTheKindAndTheItem) {
    MobileCrateVo crate;
    EXPECT_EQ(PromoPushPopup::pictureOf(crate), "push1");
    crate.packs = {2};
    crate.itemBase = make<ShopItemVo>(2, 0, 10, ShopItemVo::PACK);
    EXPECT_EQ(PromoPushPopup::pictureOf(crate), "pushPack2");
    // Both lists are filled now and the booster decides the kind. The number stays 2 although the
    // booster list holds 3, so it is not taken from that list.
    crate.boosters = {3};
    EXPECT_EQ(PromoPushPopup::pictureOf(crate), "pushBooster2");
}

} // namespace
} // namespace game
