#include "platform/time/Loop.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/ui/Compose.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// Takes half a second to leave.
struct PlainScreen : StNavigationView {
    PlainScreen() : StNavigationView("") { ++built; }
    static inline int built = 0;
};

struct PlainMediator : MediatorOf<PlainScreen> {
    void onRegister() override { view().initialize(); }
};

struct Shell : RunningGameTest {
    Shell() {
        for (const char* name : {"A", "B", "C"})
            ApplicationNav::getInstance().map->addView<PlainScreen, PlainMediator>(name);
        context->mediatorMap().mapView<PlainScreen, PlainMediator>();
        context->eventDispatcher().addEventListener(
            EventApplication::CHALLENGE_ACTION, [&](const ChallengeAction& action) {
                answers.push_back(fmt::format("{}{}", action.num, action.chrono ? " late" : ""));
            });
    }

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
    Loop::runFor(0.3);
    raise(EventApplication::CHANGE_VIEW, "C", "last");
    Loop::runFor(0.25);
    EXPECT_EQ(find<Container>("_viewsContainer")->numChildren(), 1);
    EXPECT_EQ(find<PlainScreen>("C")->args, "last");
    EXPECT_EQ(PlainScreen::built, 2);
    EXPECT_EQ(ModelNavigation::PREV_SCREEN, "A");
}

TEST_F(Shell, AToastIsAnsweredOnceAndOneThatExpiresInTheQueueIsRefusedAndDropped) {
    const auto waiting = toast(LittleNotification::CHALLENGE_REFUSED, true);
    toast(LittleNotification::CHALLENGE_ASKED, true);
    Loop::runFor(10);
    EXPECT_THAT(answers, ElementsAre("1 late"));

    const auto urgent = toast(LittleNotification::CHALLENGE_ASKED, false);
    Loop::runFor(0.7);
    EXPECT_TRUE(waiting->destroyed());
    tap(*find("BtnChallengeRefuse"));
    tap(*find("BtnChallengeAccept"));
    Loop::runFor(1);
    EXPECT_THAT(answers, ElementsAre("1 late", "2"));
    EXPECT_FALSE(find("toast"));
}

TEST_F(Shell, ACapturedCardFlipsAndLandsWhereItWas) {
    const Ref<Card> card = model<ModelData>().cards.find(1)->clone();
    const auto widget = addAt(Display::stage(), make<UICard>(card, 0), 100, 200);
    int flips = 0;
    widget->addEventListener(UICard::REVERT, [&] { ++flips; });
    card->holder = 1;
    widget->prepareCurrentUpgradeAndRevert(true, card, nullptr);
    widget->runCurrentUpgradeAndRevert();
    Loop::runFor(2.75);
    EXPECT_EQ(flips, 0);
    Loop::runFor(0.5);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(widget->holder, 1);
    EXPECT_EQ(widget->position(), (Point{100, 200}));
    EXPECT_EQ(widget->scaleX(), 1);
    EXPECT_EQ(widget->rotation(), 0);
}

} // namespace
} // namespace game
