/*
 * Plays the push selection against the real push file: LOAD_PUSH fills the model and the stored
 * records, then screen changes and GET_PUSH pick a push, and a listener on SHOW_PUSH notes what
 * was picked. Each selection test sets the boss, the counters, the crate or the account first,
 * because the choice depends on that state when the screen is ready. Views, counters and the
 * waiting push carry over from one event to the next, so the order of events inside a test
 * matters. The rule and duration tests skip the events and pass in their own records, times and
 * texts.
 */
#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/data/Bytes.h"
#include "platform/display/Display.h"
#include "platform/display/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/push/PushRules.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/ModelPushes.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Xml pushFile() {
    return *Xml::parse(asText(*readFile("content/data/pushs.xml")));
}

/// The live file, an account of its own, and the pushes that are asked to be shown.
struct PushSelection : GameTest {
    PushSelection() {
        EncryptedStorage::getInstance().initialize("7");
        // Where the popups go, as the stage's mediator lays it out.
        root = Display::stage().addChild(make<Sprite>());
        root->addChild(make<Sprite>())->setName("_popupContainer");
        // The file must be among the assets before LOAD_PUSH is raised at the end of this
        // constructor.
        AssetsManager::ASSETS["pushes"].xml = pushFile();
        model<MyUserModel>().myUser = make<MyUserVo>();
        PushDataManager::active = true;
        context->eventDispatcher().addEventListener(
            PushEvent::SHOW_PUSH, [this](const Ref<Push>& push, const Ref<MobileCrateVo>& crate, bool) {
                // The suffix lets one string show both which push came and whether a crate came
                // with it.
                shown.push_back(push->key() + (crate ? "+crate" : ""));
            });
        raise(StartUpEvent::LOAD_PUSH);
    }

    void atBoss(int boss) { model<MyUserModel>().myUser->currentBoss = boss; }
    void screenReady(const std::string& screen) { raise(EventApplication::VIEW_READY, screen); }
    int counter(const std::string& key) { return PushDataManager::getInstance().getInfo(key).toInt(); }
    void offerCrate() {
        model<ModelShop>().readCrates(Value::list({Value::record({{"id", 1}, {"credit_2", 14}, {"b1", 3}})}));
    }

    std::vector<std::string> shown;
    Ref<Sprite> root;
};

TEST_F(PushSelection, LoadingTwiceKeepsFourPushesAndTheirStoredCounts) {
    const ModelPushes& pushes = model<ModelPushes>();
    Value records = ModelPushes::storedRecords();
    EXPECT_EQ(records["fb_2"], Value::record({{"activeTime", 0}, {"inactiveTime", 0}, {"totalViews", 0}}));
    // A count other than the zero given at loading, so that a second load which reset the records
    // would be noticed.
    records.member("promo_1").set("totalViews", 3);
    ModelPushes::storeRecords(records);

    raise(StartUpEvent::LOAD_PUSH);
    std::vector<std::string> keys;
    for (const Ref<Push>& push : pushes.allPushes())
        keys.push_back(push->key());
    // Four keys after two loads: the list is filled afresh, not appended to.
    EXPECT_THAT(keys, ElementsAre("moPub_1", "promo_1", "fb_1", "fb_2"));
    EXPECT_EQ(ModelPushes::storedRecords()["promo_1"]["totalViews"], Value(3));
}

TEST_F(PushSelection, NothingBelowTheSixthBossNotEvenTheWindows) {
    atBoss(5);
    // Checking a push against the rules can open or close its window in the records, so equal
    // records show that the boss stops the selection before that happens.
    const Value before = ModelPushes::storedRecords();
    screenReady("MultiplayerScreen");
    screenReady("MultiplayerScreen");
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(ModelPushes::storedRecords(), before);
}

TEST_F(PushSelection, TheLobbyOffersTheSocialSignInOnceARun) {
    atBoss(6);
    screenReady("MultiplayerScreen");
    screenReady("MapScreen");
    screenReady("MultiplayerScreen");
    EXPECT_THAT(shown, ElementsAre("fb_1"));
    EXPECT_EQ(ModelPushes::storedRecords()["fb_1"]["totalViews"], Value(1));
    // Either social offer counts for both.
    EXPECT_EQ(counter("fb_1_views"), 2);
    // One display of fb_1 leaves 2 on its own counter and 1 on that of fb_2, while the stored
    // record of fb_1 counts it once.
    EXPECT_EQ(counter("fb_2_views"), 1);
}

TEST_F(PushSelection, ASocialAccountIsNeverOfferedToSignIn) {
    Config::setText("accountType", "Facebook");
    atBoss(9);
    // In other tests these chances do bring a social offer: the lobby at boss 6, the map and the
    // end of a map move at boss 8. The empty list here comes from the kind of account.
    screenReady("MultiplayerScreen");
    screenReady("MapScreen");
    raise(PushEvent::GET_PUSH, std::string("endMapDeplacement"));
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(PushSelection, TheInterstitialGivesWayAndComesAtTheNextChance) {
    atBoss(8);
    // One solo game makes the interstitial due, but the social offer is ready on the same screen
    // and goes first.
    PushDataManager::getInstance().setValue(PushDataManager::SOLO_GAMES, 1);
    screenReady("MapScreen");
    EXPECT_THAT(shown, ElementsAre("fb_2"));
    // The interstitial that gave way is remembered here, and the count of solo games starts again
    // from 0.
    EXPECT_TRUE(model<ModelPushes>().priorityPush);
    EXPECT_EQ(counter(PushDataManager::SOLO_GAMES), 0);

    // One more game and the next map screen bring the waiting interstitial, which then clears
    // priorityPush.
    PushDataManager::getInstance().incrementeValue(PushDataManager::SOLO_GAMES);
    screenReady("MapScreen");
    EXPECT_THAT(shown, ElementsAre("fb_2", "moPub_1"));
    EXPECT_FALSE(model<ModelPushes>().priorityPush);
    // An interstitial counts no display.
    EXPECT_EQ(ModelPushes::storedRecords()["moPub_1"]["totalViews"], Value(0));
}

TEST_F(PushSelection, TheEndOfAMapMoveOffersTheSocialSignIn) {
    atBoss(8);
    // GET_PUSH carries only the name of the moment. No VIEW_READY is raised here, so the current
    // screen has to be set by hand.
    PushDataManager::getInstance().currentScreen = "MapScreen";
    raise(PushEvent::GET_PUSH, std::string("endMapDeplacement"));
    EXPECT_THAT(shown, ElementsAre("fb_2"));
}

TEST_F(PushSelection, LeavingTheShopEmptyHandedOffersTheCrateOnlyWhenThereIsOne) {
    atBoss(6);
    screenReady("MultiplayerScreen"); // the social offer goes first
    screenReady("ShopScreen");
    screenReady("LaboScreen");
    EXPECT_THAT(shown, ElementsAre("fb_1"));

    // The first walk out of the shop had no crate to offer. With one in the model, leaving for the
    // laboratory brings it, and leaving a second time for the map does not repeat it.
    offerCrate();
    screenReady("ShopScreen");
    screenReady("LaboScreen");
    screenReady("ShopScreen");
    screenReady("MapScreen");
    EXPECT_THAT(shown, ElementsAre("fb_1", "promo_1+crate"));
}

TEST_F(PushSelection, BuyingInTheShopWithdrawsTheCrate) {
    atBoss(6);
    offerCrate();
    screenReady("MultiplayerScreen");
    screenReady("ShopScreen");
    // The purchase is counted between entering and leaving the shop. The same walk without it
    // brings promo_1 in the test above.
    PushDataManager::getInstance().incrementeValue(PushDataManager::BOUGHT_SOMETHING);
    screenReady("LaboScreen");
    EXPECT_THAT(shown, ElementsAre("fb_1"));
}

TEST_F(PushSelection, TwoLostDuelsInARowOfferTheCrate) {
    atBoss(7);
    offerCrate();
    PushDataManager& counters = PushDataManager::getInstance();
    // The losses are set directly instead of being played. The crate then comes on the end screen,
    // with no visit to the shop.
    counters.setValue(PushDataManager::MULTI_GAMES_CONSECUTIVE_LOSE, 2);
    screenReady("EndGameScreen");
    EXPECT_THAT(shown, ElementsAre("promo_1+crate"));
}

TEST_F(PushSelection, ASpecificPushWaitsForTheFile) {
    ModelPushes& pushes = model<ModelPushes>();
    // The fixture has already loaded the file, so the model is put back to its unloaded state. The
    // request is then held, and the next LOAD_PUSH answers it through SEND_PUSH.
    pushes.initialized = false;
    std::vector<std::string> sent;
    context->eventDispatcher().addEventListener(
        PushEvent::SEND_PUSH, [&](const Ref<Push>& push, const Ref<MobileCrateVo>&) { sent.push_back(push->key()); });
    raise(PushEvent::GET_SPECIFIC_PUSH, std::string("fb"), 1);
    EXPECT_THAT(sent, IsEmpty());
    raise(StartUpEvent::LOAD_PUSH);
    EXPECT_THAT(sent, ElementsAre("fb_1"));

    Value records = ModelPushes::storedRecords();
    // The next request gives 0 instead of an id, which leaves the choice open within the kind. A
    // nonzero inactiveTime takes fb_1 out of it, so fb_2 is sent.
    records.member("fb_1").set("inactiveTime", 1);
    ModelPushes::storeRecords(records);
    raise(PushEvent::GET_SPECIFIC_PUSH, std::string("fb"), 0);
    EXPECT_THAT(sent, ElementsAre("fb_1", "fb_2"));
}

TEST(PushRules, AWindowEndsInARestAndTheRestEndsAtItsTime) {
    // The push has no conditions, so the times alone decide whether it passes.
    const auto push =
        make<Push>(*Xml::parse(R"(<push type="promo" id="3" activeTime="2-days" inactiveTime="1-hours"/>)"));
    MyUserVo player;
    const PushRules rules(player, "");
    constexpr std::int64_t T = 1'800'000'000;
    Value records = Value::record({{"promo_3", Value::record({{"activeTime", T + 172800}, {"inactiveTime", 0}})}});
    EXPECT_TRUE(rules.passes(*push, records, T + 172799));
    // The end second is already outside the window. This call also writes: it clears activeTime
    // and sets the rest to end 3'600 seconds later, so the checks below depend on it having run.
    EXPECT_FALSE(rules.passes(*push, records, T + 172800));
    EXPECT_EQ(records["promo_3"]["activeTime"], Value(0));
    EXPECT_EQ(records["promo_3"]["inactiveTime"], Value(T + 172800 + 3600));
    EXPECT_FALSE(rules.passes(*push, records, T + 172800 + 3599));
    // The rest excludes its end second too: at 3'599 the push is held back, at 3'600 it passes and
    // inactiveTime returns to 0.
    EXPECT_TRUE(rules.passes(*push, records, T + 172800 + 3600));
    EXPECT_EQ(records["promo_3"]["inactiveTime"], Value(0));
}

TEST(PushRules, ComparesNumbersAsNumbersAndEqualityAsText) {
    struct Case {
        Value observed;
        const char* op;
        const char* value;
        bool holds;
    };
    // Order is numeric where both sides are numbers: 8 < 10 holds, though as text "8" comes after
    // "10". Equality compares the text, so 8 matches neither "08" nor "8.0". A number against a
    // word or an empty text fails, and so does the unknown operator "=>".
    const Case cases[] = {
        {8, ">=", "8", true},    {8, "==", "8", true},    {8, "==", "08", false},
        {8, "==", "8.0", false}, {8, ">", "lots", false}, {8, "<", "10", true},
        {8, "!=", "8", false},   {8, "=>", "8", false},   {"MapScreen", "==", "MapScreen", true},
        {"B", ">", "A", true},   {0, "<=", "", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(PushRules::compare(each.observed, each.op, each.value), each.holds)
            << each.observed.toText() << " " << each.op << " " << each.value;
}

TEST(PushRecords, DurationsCountInSecondsByTheirUnit) {
    // Two days are 2 * 86'400. The unit for minutes is spelled "minuts": "5-minuts" gives 5 * 60,
    // while "5-minutes" falls back to the bare number, 5 seconds. Text without a number gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2-days", 172800}, {"3-hours", 10800}, {"5-minuts", 300}, {"5-minutes", 5}, {"90", 90}, {"", 0}, {"soon", 0}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(Push::durationOf(text), seconds) << text;
}

} // namespace
} // namespace game
