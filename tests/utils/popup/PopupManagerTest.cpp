/*
 * Opens, covers, replaces and closes popups on a simulated clock and checks what is on the screen
 * at chosen moments. Popups go to the singleton PopupManager, which dims the screens below,
 * animates a snapshot, queues requests made during a transition and destroys a popup after it has
 * closed. Loop::runFor moves time on, so the durations in the tests have to fit the lengths of the
 * animations. Each test judges the result by what is shown, what is destroyed and whether the
 * shared "timeLess" atlas is still there.
 */
#include "utils/popup/PopupManager.h"

#include "platform/display/render/Surface.h"
#include "platform/text/TextField.h"
#include "platform/time/Loop.h"
#include "tests/support/Toolkit.h"
#include "utils/popup/SimplePopup.h"
#include "utils/popup/TimeLessPopup.h"
#include "utils/popup/YesNoPopup.h"

#include <gmock/gmock.h>

namespace utils {
namespace {

using testing::ElementsAre;

/// Frees its atlas by hand, without a lease.
class CarelessPopup : public SimplePopup {
public:
    using SimplePopup::SimplePopup;

protected:
    // Removes the atlas by name whoever else is using it, which is the hard case for a popup
    // opened while this one closes.
    void tearDown() override {
        GpuAssets::removeTextureAtlas("timeLess");
        SimplePopup::tearDown();
    }
};

class Popups : public testing::Test, protected test::Toolkit {
protected:
    Ref<Popup> notice() { return make<SimplePopup>(popups, addSprite(screens), "A notice"); }
    Ref<Popup> kick() { return make<TimeLessPopup>(popups, nullptr, "Too late", "The vial is empty."); }

    // Opens a popup and lets 1.05 seconds pass, enough for the entrance to end: the first test
    // finds it unfinished at 0.85 and complete at 1.05.
    Ref<Popup> show(const Ref<Popup>& popup) {
        manager.addPopup(popup);
        Loop::runFor(1.05);
        return popup;
    }

    // The popup's own content must be on the stage. During a transition a snapshot stands in for
    // it, and a covered popup is off the screen.
    static bool isShown(const Ref<Popup>& popup) { return popup->ui && popup->ui->stage() && popup->visible(); }
    // The state with no popup at all: no veil or snapshot left, the screens touchable again and no
    // current popup.
    bool isAllClear() const { return popups->numChildren() == 0 && screens->touchable() && !manager.currentPopup(); }

    PopupManager& manager = PopupManager::getInstance();
};

using SlowPopups = Popups;

TEST_F(Popups, OneDimsTheScreenBouncesInAndShrinksAway) {
    navigationAlign().headerHeight = 70;
    int shown = 0;
    int closed = 0;
    const auto popup = notice();
    popup->onClose = [&] { ++closed; };
    manager.addShowComplete([&] { ++shown; });
    manager.addPopup(popup);
    EXPECT_FALSE(screens->touchable());

    Loop::runFor(0.85);
    // The lowest child is the veil, which is at its full strength before the popup itself appears.
    EXPECT_EQ(popups->childAt(0)->alpha(), 0.5);
    EXPECT_FALSE(isShown(popup));
    EXPECT_GT(popups->children().back()->scaleX(), 1) << "the snapshot overshoots";
    Loop::runFor(0.2);
    EXPECT_TRUE(isShown(popup));
    // The popup is centred in the space below the header. On a stage of 960x640 that gives (960 -
    // 640) / 2 = 160 across and 70 + (640 - 70 - 400) / 2 = 155 down.
    EXPECT_EQ(popup->ui->bounds(), (Rect{160, 155, 640, 400}));

    popup->disableClose();
    tap(popup->btnClose());
    EXPECT_EQ(closed, 0);
    popup->enableClose();
    // Three ways of closing follow one another, and onClose must run just once.
    tap(popup->btnClose());
    popup->close();
    popup->onCloseForManager();
    EXPECT_EQ(closed, 1);
    Loop::runFor(0.55);
    // The screens are given back as soon as the popup has gone from sight; it is destroyed only
    // later, within the next half second.
    EXPECT_TRUE(screens->touchable());
    EXPECT_FALSE(manager.currentPopup() || popup->destroyed());
    Loop::runFor(0.5);
    EXPECT_TRUE(popup->destroyed() && isAllClear());

    show(notice());
    // The handler served the first popup alone; opening another does not call it again.
    EXPECT_EQ(shown, 1);
}

TEST_F(Popups, ASecondCoversTheFirstWhichComesBack) {
    const auto first = show(notice());
    const auto second = show(kick());
    EXPECT_TRUE(isShown(second) && !isShown(first));

    tap(second->child("continueButton"));
    Loop::runFor(1.4);
    EXPECT_TRUE(second->destroyed());
    // In this gap the second popup and its atlas are gone, but the first is still on its way back.
    EXPECT_FALSE(isShown(first) || GpuAssets::existTextureAtlas("timeLess"));
    Loop::runFor(0.15);
    EXPECT_TRUE(isShown(first));
    EXPECT_FALSE(screens->touchable());
}

// All the requests fall into the entrance of the first popup. The replacement takes the place of
// the last one added, so the stack becomes 0, 1, 3, and closing 0 happens underneath.
TEST_F(Popups, RequestsDuringATransitionWaitTheirTurn) {
    const std::vector opened{notice(), kick(), notice(), notice()};
    manager.addPopup(opened[0]);
    manager.addPopup(opened[1]);
    manager.addPopup(opened[2]);
    manager.replacePopup(opened[3]);
    opened[0]->close();
    // Takes away the sprites that the notices were made with while their popups are still waiting.
    screens->destroyChildren();
    Loop::runFor(6);

    EXPECT_TRUE(isShown(opened[3]));
    EXPECT_TRUE(opened[2]->destroyed());
    opened[3]->close();
    Loop::runFor(2);
    EXPECT_TRUE(isShown(opened[1]));
    opened[1]->close();
    Loop::runFor(2);
    EXPECT_TRUE(opened[0]->destroyed() && isAllClear()) << "the covered one was closed beneath the others";
}

TEST_F(Popups, AClosedPopupDoesNotTakeTheAtlasOfTheNext) {
    for (const auto& closing : {kick(), Ref<Popup>(make<CarelessPopup>(popups, nullptr, "Bye"))}) {
        show(closing)->close();
        // After 0.7 seconds the old popup is still being cleared away, so its teardown overlaps
        // the opening of the next, which uses the same atlas.
        Loop::runFor(0.7);
        const auto next = show(kick());
        EXPECT_TRUE(closing->destroyed() && isShown(next));
        EXPECT_FALSE(next->child<Image>("panel")->texture()->isDisposed());
        EXPECT_EQ(popups->childAt(0)->alpha(), 0.5);
        manager.removeAllPopup();
    }
}

TEST_F(Popups, MayBeSweptAwayOrDestroyedAtAnyMoment) {
    for (const bool sweep : {true, false}) {
        // The moments are spread over opening, covering and closing, so that the sweep or the
        // destruction hits different stages of the transitions.
        for (const double moment : {0.0, 0.2, 0.7, 1.2, 1.7, 2.2, 2.7, 3.2}) {
            const auto first = kick();
            const auto second = notice();
            manager.addPopup(first);
            manager.addPopup(second);
            second->close();
            Loop::runFor(moment);
            if (sweep)
                manager.removeAllPopup();
            for (const auto& popup : {first, second}) {
                EXPECT_TRUE(!sweep || popup->destroyed());
                // After a sweep this is a second destruction and must do no harm; without one, the
                // manager has to cope with popups destroyed behind its back.
                popup->destroy();
            }
            Loop::runFor(1.1);
            EXPECT_TRUE(isAllClear()) << moment;
            EXPECT_FALSE(GpuAssets::existTextureAtlas("timeLess")) << moment;
        }
    }
}

TEST_F(Popups, OneSweptAwayLetsGoOfWhoeverKeepsIt) {
    // As a command does: it keeps its popup, and the popup's callback keeps it.
    struct Opener {
        Ref<Popup> popup;
    };
    static constexpr EventType<> ANSWERED{"answered"};
    auto opener = std::make_shared<Opener>(Opener{notice()});
    opener->popup->addEvent(ANSWERED, [opener] {});
    const std::weak_ptr<Opener> kept = opener;
    show(opener->popup);
    // From here on just the ring of popup, callback and opener keeps the opener alive. It expires
    // only if the sweep breaks that ring.
    opener = nullptr;

    manager.removeAllPopup();
    EXPECT_TRUE(kept.expired());
}

TEST_F(Popups, OneWhoseAtlasIsDamagedGivesWay) {
    // Registers bytes that are no atlas under the name the popup needs. It must then close itself,
    // call onClose and let the next popup through.
    GpuAssets::addATF("timeLess", asBytes("gnawed"));
    bool closed = false;
    const auto broken = kick();
    broken->onClose = [&] { closed = true; };
    manager.addPopup(broken);

    EXPECT_TRUE(isShown(show(notice())));
    EXPECT_TRUE(closed);
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("timeLess")));
}

TEST_F(Popups, AQuestionIsAnsweredWithoutClosing) {
    std::string answers;
    const auto question = show(make<YesNoPopup>(
        popups, nullptr, "Sure?", "Yes", "No", [&] { answers += "yes "; }, [&] { answers += "no "; }));
    const Container& parts = *question->uiContainer();
    // The buttons are found by position: the last child is Yes and the one before it No.
    const auto yes = parts.childAt(parts.numChildren() - 1);
    const auto no = parts.childAt(parts.numChildren() - 2);
    tap(yes);
    tap(no);
    Loop::runFor(1);

    EXPECT_EQ(answers, "yes no ");
    EXPECT_LT(no->x(), yes->x());
    EXPECT_TRUE(isShown(question));
}

TEST_F(Popups, ATitleOnOneLineLeavesTheEndsOfItsPlankClear) {
    const auto popup = show(kick());
    const auto title = popup->uiContainer()->childByName<TextField>("title");
    ASSERT_TRUE(title);
    const double size = title->fontSize();
    // The ink may take up at most 0.88 of the field. The check for more than 0.8 further down
    // keeps the title from being shrunk too far.
    const double clear = 0.88 * title->width();
    EXPECT_EQ(title->shownFontSize(), size) << "a short title keeps its size";

    // Fitted to the field alone, this title would run from one end of the plank to the other.
    popup->setTitle("Too late, the vial boiled dry");
    EXPECT_EQ(title->lineCount(), 1);
    EXPECT_LT(title->fontSize(), size);
    EXPECT_LE(title->inkBounds().width, clear);
    EXPECT_GT(title->inkBounds().width, 0.8 * title->width()) << "it shrinks no further than it must";

    // A short title must return to the full size, so fitting may not start from the size that the
    // long title left.
    popup->setTitle("Too late");
    EXPECT_EQ(title->shownFontSize(), size);
}

TEST_F(SlowPopups, TwoHundredLeaveNoNodesOrTexturesBehind) {
    const auto round = [&] {
        // Held weakly, so that the round itself does not keep the popup alive and hide a leak.
        const Weak<Popup> first = show(notice());
        show(kick())->close();
        // Long enough for the second popup to go and the first to be back on the screen, so that
        // it is closed from its open state.
        Loop::runFor(1.6);
        first.lock()->close();
        Loop::runFor(1.1);
    };
    // Both counts are taken before the first round. A hundred rounds of two popups must bring them
    // back exactly, so one node left behind is enough to fail.
    const int nodes = Node::liveCount();
    const std::size_t textureBytes = Surface::totalBytes();
    for (int i = 0; i < 100; ++i)
        round();

    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(Surface::totalBytes(), textureBytes);
}

} // namespace
} // namespace utils
