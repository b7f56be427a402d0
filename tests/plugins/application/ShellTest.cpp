/*
 * Raises game events, lets simulated time pass and checks what stands on the stage: screen
 * changes, challenge toasts and the flip, shake and overlays of a card widget. The fixture
 * registers small screens under short names and turns the answers to challenges into text, so a
 * test can compare whole sequences. Waits are chosen to land inside or just after an animation, so
 * changing a duration in the game shifts what these tests see. The counters on the screens are
 * static and outlive a test.
 */
#include "platform/audio/Mixer.h"
#include "platform/time/Loop.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "tools/play/Scene.h"
#include "utils/ui/Compose.h"

#include <gmock/gmock.h>

#include <numbers>

namespace game {
namespace {

using testing::ElementsAre;

/// Takes half a second to leave.
struct PlainScreen : StNavigationView {
    // Counts over the whole process and for derived screens too, since WatchingScreen runs this
    // constructor as well.
    PlainScreen() : StNavigationView("") { ++built; }
    static inline int built = 0;
};

struct PlainMediator : MediatorOf<PlainScreen> {
    void onRegister() override { view().initialize(); }
};

/// Notes where each toast told it that it stands, as the map hears it to keep its attack plate in sight.
struct WatchingScreen : PlainScreen {
    void toastStands(std::optional<Rect> place) override { told.push_back(place); }
    static inline std::vector<std::optional<Rect>> told;
};

struct WatchingMediator : MediatorOf<WatchingScreen> {
    void onRegister() override { view().initialize(); }
};

// A, B and C share one class, so a test tells them apart by the name they are found under, not by
// type. Each view class is also mapped to its mediator once, however many names it has.
struct Shell : RunningGameTest {
    Shell() {
        for (const char* name : {"A", "B", "C"})
            ApplicationNav::getInstance().map->addView<PlainScreen, PlainMediator>(name);
        ApplicationNav::getInstance().map->addView<WatchingScreen, WatchingMediator>("Watching");
        context->mediatorMap().mapView<PlainScreen, PlainMediator>();
        context->mediatorMap().mapView<WatchingScreen, WatchingMediator>();
        context->eventDispatcher().addEventListener(
            EventApplication::CHALLENGE_ACTION, [&](const ChallengeAction& action) {
                // The number comes first and " late" follows when `chrono` is set, so 1 with
                // `chrono` reads "1 late" and 2 without it reads "2".
                answers.push_back(fmt::format("{}{}", action.num, action.chrono ? " late" : ""));
            });
    }

    // Sends the toast by event, the way the game does, and returns it so that a test can still
    // question it once it has left the stage.
    Ref<LittleNotification> toast(std::string_view type, bool queued) {
        const auto made = make<LittleNotification>(type, queued, "Ratty");
        raise(NavigateEvent::ADD_LITTLE_NOTIF, made);
        return made;
    }

    std::vector<std::string> answers;
};

TEST_F(Shell, ASecondChangeDuringAHideOnlyReplacesTheTarget) {
    raise(EventApplication::CHANGE_VIEW, "A", "");
    raise(EventApplication::CHANGE_VIEW, "A", "");
    raise(EventApplication::CHANGE_VIEW, "B", "");
    // These 0.3 s end inside the half second that A takes to leave. The 0.25 s after the change to
    // C bring the total to 0.55 s, so C is up in time only if the running hide goes on; one
    // started afresh would still have 0.25 s to go.
    Loop::runFor(0.3);
    raise(EventApplication::CHANGE_VIEW, "C", "last");
    Loop::runFor(0.25);
    EXPECT_EQ(find<Container>("_viewsContainer")->numChildren(), 1);
    EXPECT_EQ(find<PlainScreen>("C")->args, "last");
    // One for A and one for C: asking for A twice builds no second screen, and B is replaced as
    // the target before it is built.
    EXPECT_EQ(PlainScreen::built, 2);
    EXPECT_EQ(ModelNavigation::PREV_SCREEN, "A");
}

TEST_F(Shell, AToastIsAnsweredOnceAndOneThatExpiresInTheQueueIsRefusedAndDropped) {
    // Occupies the stage first, so the challenge queued next runs out of time while it waits its
    // turn.
    const auto waiting = toast(LittleNotification::CHALLENGE_REFUSED, true);
    toast(LittleNotification::CHALLENGE_ASKED, true);
    Loop::runFor(10);
    EXPECT_THAT(answers, ElementsAre("1 late"));

    // Not queued, so it pushes out the toast that stands instead of lining up behind it.
    const auto urgent = toast(LittleNotification::CHALLENGE_ASKED, false);
    Loop::runFor(0.7);
    EXPECT_TRUE(waiting->destroyed());
    tap(*find("BtnChallengeRefuse"));
    // The second tap must add no answer: the first one has settled the challenge, though the
    // buttons can still be found while the toast leaves.
    tap(*find("BtnChallengeAccept"));
    Loop::runFor(1);
    EXPECT_THAT(answers, ElementsAre("1 late", "2"));
    EXPECT_FALSE(find("toast"));
}

/// It slides up at the bottom right, whatever the screen keeps there, and the screen hears where it stands until it
/// has gone, and so does a screen shown while it stands.
TEST_F(Shell, AToastStandsAtTheBottomRightOffTheScreensEdgesAndTellsTheScreenWhereItStands) {
    // The list is static, so places told in an earlier test would otherwise still be in it.
    WatchingScreen::told.clear();
    raise(EventApplication::CHANGE_VIEW, "Watching", "");
    Loop::runFor(1);
    const auto shown = toast(LittleNotification::CHALLENGE_ASKED, false);
    EXPECT_GE(shown->stageBounds().y, stageHeight()) << "it starts below the screen";
    Loop::runFor(0.5);
    const Rect place = shown->stageBounds();
    // Eight units of a layout 960 wide, scaled to the stage: 16 on a stage 1920 wide.
    const double margin = 8 * stageWidth() / 960;
    // The left edge sits at 65% of the width unless the toast would then cross the right margin.
    // On a stage 960 wide that is 624, but a toast 400 wide is pulled back to 960 - 400 - 8 = 552.
    EXPECT_DOUBLE_EQ(place.x, std::min(0.65 * stageWidth(), stageWidth() - place.width - margin));
    EXPECT_LE(place.right(), stageWidth() - margin);
    EXPECT_NEAR(place.bottom(), stageHeight() - margin, 0.5);
    // Told once, with the resting place, and not at each step of the slide.
    ASSERT_THAT(WatchingScreen::told, ElementsAre(place));

    raise(EventApplication::CHANGE_VIEW, "A", "");
    Loop::runFor(1);
    raise(EventApplication::CHANGE_VIEW, "Watching", "");
    Loop::runFor(1);
    ASSERT_THAT(WatchingScreen::told, ElementsAre(place, place)) << "a screen shown under it";
    tap(*find("BtnChallengeRefuse"));
    Loop::runFor(1);
    EXPECT_THAT(WatchingScreen::told, ElementsAre(place, place, std::nullopt));
}

TEST_F(Shell, ACapturedCardFlipsAndLandsWhereItWas) {
    const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
    const auto widget = addAt(Display::stage(), make<UICard>(card, 0), 100, 200);
    int flips = 0;
    widget->addEventListener(UICard::REVERT, [&] { ++flips; });
    // Changed after the widget was built, so the widget has a new holder to turn to when it flips.
    card->holder = 1;
    widget->prepareCurrentUpgradeAndRevert(true, card, nullptr);
    widget->runCurrentUpgradeAndRevert();
    // The flip falls between 2.75 s and 3.25 s after the start, and REVERT is heard once for it.
    Loop::runFor(2.75);
    EXPECT_EQ(flips, 0);
    Loop::runFor(0.5);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(widget->holder, 1);
    EXPECT_EQ(widget->position(), (Point{100, 200}));
    EXPECT_EQ(widget->scaleX(), 1);
    EXPECT_EQ(widget->rotation(), 0);
}

/// What a card shows, bottom to top: the name of each picture, and each text in quotes.
std::vector<std::string> shownBy(const UICard& widget) {
    std::vector<std::string> shown;
    for (const Ref<Node>& child : play::childrenOf(widget)) {
        // A child that is hidden counts the same as one that was removed, so the list does not
        // depend on how the widget drops a picture.
        if (!child->visible())
            continue;
        for (const Caption& picture : play::picturesOf(*child))
            shown.push_back(picture.text);
        for (const Caption& text : play::textsOf(*child))
            shown.push_back('"' + text.text + '"');
    }
    return shown;
}

TEST_F(Shell, ACardShowsItsBackRatAndValuesAndTheOverlayOfTheBonusesThatHold) {
    const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
    const auto widget = addAt(Display::stage(), make<UICard>(card, 0), 200, 200);
    // The four texts follow the order of the card's side list: lowering `sides[0]` in the degraded
    // card's test changes the first of them.
    const std::vector<std::string> plain{"backCardGreen", "rat1", "\"3\"", "\"3\"", "\"2\"", "\"2\""};
    EXPECT_EQ(shownBy(*widget), plain);

    // Each step, and the overlay on top after it; the mask has none of its own.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { widget->addBonus(BonusVo::INJECTION); }, "injected"},
        {[&] { widget->addBonus(BonusVo::MASK); }, "injected"},
        {[&] { widget->addBonus(BonusVo::LOCK); }, "locked"},
        {[&] { widget->removeBonus(BonusVo::LOCK); }, "injected"},
        {[&] { widget->addBonus(BonusVo::TRAP); }, "trapped"},
        {[&] { widget->removeBonus(BonusVo::MASK); }, "trapped"},
        {[&] { widget->removeBonus(BonusVo::INJECTION); }, nullptr},
    };
    // The steps build on one another, on a single widget. The injection stays beneath the lock and
    // shows again when the lock goes, while the last step expects no overlay at all although no
    // step removed the trap.
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        std::vector<std::string> expected = plain;
        if (steps[step].second)
            expected.emplace_back(steps[step].second);
        EXPECT_EQ(shownBy(*widget), expected) << "step " << step;
    }
}

TEST_F(Shell, ADegradedCardShakesAndPopsItsNewValuesBeforeItIsHandedBack) {
    std::vector<std::string> sounds;
    Mixer::played().add([&](const std::string& url) { sounds.push_back(url); });
    const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
    const auto widget = addAt(Display::stage(), make<UICard>(card, 0), 200, 200);
    const Ref<Card> degraded = card->clone();
    // Works on a copy of the list, so the new value counts once it is set back on the card.
    SideList sides = *degraded->tabSideCard();
    sides[0].value = 1;
    degraded->setTabSideCard(sides);
    int swaps = 0;
    widget->prepareCurrentUpgradeAndRevert(true, degraded, [&](const Ref<UICard>&) { ++swaps; });
    widget->runCurrentUpgradeAndRevert();

    std::vector<long> degrees;
    // Samples at 0.05, 0.15, 0.25 and 0.3 s: the card swings to -10, 10 and -10 degrees and is
    // level again at the end.
    for (const double at : {0.05, 0.1, 0.1, 0.05}) {
        Loop::runFor(at);
        degrees.push_back(std::lround(widget->rotation() * 180 / std::numbers::pi));
    }
    EXPECT_THAT(degrees, ElementsAre(-10, 10, -10, 0));
    EXPECT_TRUE(
        std::ranges::any_of(sounds, [](const std::string& url) { return url.find("punch") != std::string::npos; }));
    Loop::runFor(0.3);
    const auto values = std::ranges::find_if(play::childrenOf(*widget),
                                             [](const Ref<Node>& child) { return !play::textsOf(*child).empty(); });
    ASSERT_NE(values, play::childrenOf(*widget).end());
    EXPECT_GT((*values)->scaleX(), 1) << "the values pop";
    Loop::runFor(0.4);
    EXPECT_EQ(shownBy(*widget),
              (std::vector<std::string>{"backCardGreen", "rat1", "\"1\"", "\"3\"", "\"2\"", "\"2\""}));
    // At 1 s the new values have settled but the card is not handed back yet; the callback runs
    // once, by 1.6 s.
    EXPECT_EQ(swaps, 0);
    Loop::runFor(0.6);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(widget->holder, 0);
}

} // namespace
} // namespace game
