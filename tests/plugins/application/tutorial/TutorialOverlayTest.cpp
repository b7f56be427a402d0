/*
 * Runs the tutorial overlay inside a running game whose screens are replaced by small fakes. A
 * test appends its own short script, starts it at the first of those steps, and moves it on with
 * touches, events or time on the loop. It then checks the current step, where the host, his bubble
 * and borrowed controls stand, and which events were heard. The fakes keep their layouts in static
 * fields, because navigation creates the screens itself; the fixture resets those fields before
 * each test.
 */
#include "core/DisplayScale.h"
#include "platform/device/Extension.h"
#include "platform/device/RecordingExtension.h"
#include "platform/display/Quad.h"
#include "platform/time/Loop.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/boss/Zuvo.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "plugins/application/views/screen/ui/tutorial/UIChangePseudo.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "plugins/application/views/tutorial/FTUView.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/Compose.h"
#include "utils/ui/InputWhiskora.h"
#include "utils/ui/UIAlign.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Half a unit of slack on each side absorbs rounding: in an outer box from 0 to 100, an inner one
// from -0.4 to 100.4 passes and one that ends at 100.6 does not.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.bottom() <= outer.bottom() + 0.5;
}

/// A laboratory with a grid of six cards, of which those at the given places are in the deck.
struct FakeLabo : StNavigationView, FTULaboTarget {
    FakeLabo() : StNavigationView("LaboScreen") {
        useNoTransitions();
        for (int i = 0; i < 6; ++i) {
            const auto card = make<Card>();
            card->id = "card" + std::to_string(i);
            // The cards at places 2 and 4 count as in the deck; the test that removes a card
            // relies on 4 being the higher.
            card->isTeam = i == 2 || i == 4;
            cards.push_back(card);
        }
    }

    void _buildView() override {
        const auto tabs = addSprite(this, 0, 40);
        tabs->setName("buttonContainer");
        for (const char* tab : {"btnDeck", "btnCollection"})
            addSprite(tabs)->setName(tab);
        for (const char* grid : {"uiDeckCards", "uiUserCards"})
            addSprite(this, 100, 200)->setName(grid);
        // The offset tells stage places from local ones: a grid at (100, 200) here lies at (110,
        // 220) on the stage, the figure the lifting test expects.
        setPosition(10, 20);
    }

    Cards gridCards() override { return cards; }
    void selectCard(const std::string& id) override { log.push_back("select " + id); }
    void setDeckHandler(const Ref<Card>& card) override { log.push_back("toggle " + card->id); }
    void openCollection() override { log.emplace_back("collection"); }
    void hookCollection(Callback<>) override {}
    void unhookCollection() override {}
    // Each call builds a new card view, so two results for one index are different objects. An
    // index below zero gives null, and any other must be under six.
    Ref<UICard> getGreenCard(int index) const override { return index < 0 ? nullptr : make<UICard>(cards[index]); }
    Ref<UICard> getWhiteCard(int) const override { return nullptr; }
    Ref<UICard> getUICard(int, const std::string&) const override { return nullptr; }
    // The search starts at the stage and not at this screen, so a control is found even while the
    // overlay has borrowed it.
    Ref<Node> ftuControl(const std::string& name) override {
        return UtilsDisplayGpu::findChild(Display::stage(), name);
    }
    Ref<BtnBuilder> getUpgradeBtn(int) override { return nullptr; }
    Ref<BtnBuilder> createButtonUpgradeForFtu(const Ref<BtnBuilder>&, Callback<>) override { return nullptr; }
    Ref<Card> popupCard() override { return nullptr; }
    void popupActiveOnly(const std::string&) override {}
    void closePopup() override {}
    std::optional<Rect> popupControlBounds(const std::string&) override { return std::nullopt; }
    void hookPopupUpgrade(Callback<>) override {}
    Ref<Node> shownPopup() override { return popup; }

    Cards cards;
    Ref<Node> popup;
    // Static, so that a test can read it without a hold on the screen that wrote it. It outlives
    // the test, hence the clearing in the fixture.
    static inline std::vector<std::string> log;
};

// The fakes are created by navigation, so no test calls `initialize()`; the mediator does it when
// it is registered with its view. The other fake mediators work the same way.
struct FakeMediator : MediatorOf<FakeLabo> {
    void onRegister() override { view().initialize(); }
};

/// A duel board that asks the bubble to leave `keep` in sight.
struct FakeBoard : FakeLabo, FTUGameTarget {
    Ref<UICard> getCardByCID(int) override { return nullptr; }
    void showMaskFTUDegrad() override {}
    void hideMaskFTUDegrad() override {}
    void showRulesPicture(bool) override {}
    std::vector<Rect> lessonKeepClear() const override { return keep; }
    std::vector<Rect> cardsInSight() const override { return cards; }
    std::vector<Rect> freeCells() const override { return free; }
    Rect hostCorner() const override { return corner; }
    Rect playingBanner() const override { return banner; }

    static inline std::vector<Rect> keep;
    // Hides the inherited `cards`, which holds the laboratory's card objects; here the name means
    // the rectangles of cards on the board. `gridCards()` belongs to the base and still returns
    // the inherited ones.
    static inline std::vector<Rect> cards;
    static inline std::vector<Rect> free;
    static inline Rect corner;
    static inline Rect banner;
};

struct FakeBoardMediator : MediatorOf<FakeBoard> {
    void onRegister() override { view().initialize(); }
};

/// A lobby whose panels the host and his bubble must leave in sight.
struct FakeLobby : StNavigationView, FTUMultiplayerTarget {
    FakeLobby() : StNavigationView("MultiplayerScreen") { useNoTransitions(); }

    Ref<WhiskoraBtn> getBtnDuel() const override { return nullptr; }
    void replaceBtnDuel(Ref<Node>) override {}
    void play() override {}
    std::vector<Rect> panels() const override { return shown; }

    // Set before the screen is announced as ready, since the overlay asks for the panels when it
    // lays out the step.
    static inline std::vector<Rect> shown;
};

struct FakeLobbyMediator : MediatorOf<FakeLobby> {
    void onRegister() override { view().initialize(); }
};

/// A map whose points slide or stand where the test puts them.
struct FakeMap : StNavigationView, FTUMapTarget {
    FakeMap() : StNavigationView("MapScreen") { useNoTransitions(); }

    void startBossDuel() override {}
    void askLaunchBoss(int) override {}
    Point bossPointOnStage(int) override { return {}; }
    std::optional<Rect> bossChallengeBounds() override { return std::nullopt; }
    bool hookBossChallenge(Callback<>) override { return false; }
    void unhookBossChallenge() override {}
    std::vector<Rect> pointsInSight() const override { return points; }
    void keepPointsClearOf(const std::vector<Rect>&) override {}

    // Read through `pointsInSight()` at each question, so a test can move the zone between two
    // turns of the loop by assigning new rectangles.
    static inline std::vector<Rect> points;
};

struct FakeMapMediator : MediatorOf<FakeMap> {
    void onRegister() override { view().initialize(); }
};

// Members with initialisers are set before the constructor's body runs. That order matters twice:
// `saved` must take the real widgets before `makeArrow` is replaced, and `base` must count the
// steps before a test appends its own.
struct Overlay : RunningGameTest {
    Overlay() {
        NavigationMap& navigation = *ApplicationNav::getInstance().map;
        // Both screens get the laboratory fake, which names its node "LaboScreen" whichever of
        // them is opened. The board fake derives from it and bears the same name, so a lookup by
        // "GameScreen" would not find the board.
        for (const char* screen : {"LaboScreen", "BossDialogScreen"}) {
            navigation.setViewClass(screen, [] { return Ref<StNavigationView>(make<FakeLabo>()); });
            navigation.setMediatorClass(screen, [](MediatorMap& map) { map.mapView<FakeLabo, FakeMediator>(); });
        }
        navigation.setViewClass("GameScreen", [] { return Ref<StNavigationView>(make<FakeBoard>()); });
        navigation.setMediatorClass("GameScreen",
                                    [](MediatorMap& map) { map.mapView<FakeBoard, FakeBoardMediator>(); });
        context->mediatorMap().mapView<FakeLabo, FakeMediator>();
        context->mediatorMap().mapView<FakeBoard, FakeBoardMediator>();
        navigation.setViewClass("MultiplayerScreen", [] { return Ref<StNavigationView>(make<FakeLobby>()); });
        navigation.setMediatorClass("MultiplayerScreen",
                                    [](MediatorMap& map) { map.mapView<FakeLobby, FakeLobbyMediator>(); });
        context->mediatorMap().mapView<FakeLobby, FakeLobbyMediator>();
        navigation.setViewClass("MapScreen", [] { return Ref<StNavigationView>(make<FakeMap>()); });
        navigation.setMediatorClass("MapScreen", [](MediatorMap& map) { map.mapView<FakeMap, FakeMapMediator>(); });
        context->mediatorMap().mapView<FakeMap, FakeMapMediator>();
        // The replacement notes each rotation asked for and returns a plain box of 20 by 10, so a
        // test can check direction and placement without the real artwork.
        FTUView::widgets.makeArrow = [](int rotation) {
            rotations.push_back(rotation);
            const auto arrow = make<Sprite>();
            addQuad(arrow, {0, 0, 20, 10}, WHITE);
            return arrow;
        };
        // Static fields keep what the previous test left in them; a leftover rectangle would push
        // the bubble of the next test elsewhere.
        FakeLabo::log.clear();
        FakeBoard::keep.clear();
        FakeBoard::corner = {};
        FakeBoard::cards.clear();
        FakeBoard::free.clear();
        FakeLobby::shown.clear();
        FakeMap::points.clear();
        FakeBoard::banner = {};
        rotations.clear();
        overhear(WhiskoraUserEvent::HIDE_FTU, EventApplication::GET_PUSH_INFOS, TutorialEvent::SAVE_POINT);
    }

    // `FTUView::widgets` is shared by the whole process, so the arrow must be put back or later
    // tests would get the box.
    ~Overlay() override { FTUView::widgets = saved; }

    // The fold adds one listener for each event. The name is captured when the listener is added,
    // since the parameter pack is gone by the time the event comes; the event's own arguments are
    // ignored.
    template <class... Types>
    void overhear(const Types&... types) {
        (context->eventDispatcher().addEventListener(types, [&, name = types.name] { heard.emplace_back(name); }), ...);
    }

    /// A script after the shipped ones, started as the map starts the main script for a new player.
    void start(std::string_view steps, bool anonymous = true) {
        // The flag must be set before the start, because steps with a "logged" condition are
        // judged as the script begins. The short run at the end lets the first step settle, and it
        // counts towards that step's waits.
        model<MyUserModel>().myUser->anonymous = anonymous;
        appendSteps(model<ModelTutorial>(), *Xml::parse("<steps>" + std::string(steps) + "</steps>"), false);
        raise(WhiskoraUserEvent::SEND_IS_FTU, FTUStatus{.step = base});
        Loop::runFor(0.1);
    }

    // Null while no overlay is on the stage, which several tests check for after it has been
    // hidden.
    Ref<FTUView> overlay() { return find<FTUView>(FTUView::ID); }
    /// Within the test's own script.
    int position() { return model<ModelTutorial>().currentStep - base; }

    // Index of the first step a test adds: with 40 steps already loaded it is 40, and a
    // `currentStep` of 42 reads as position 2.
    const int base = static_cast<int>(model<ModelTutorial>().steps().size());

    const FTUView::Widgets saved = FTUView::widgets;
    static inline std::vector<int> rotations;
    std::vector<std::string> heard;
};

// A step that a touch ends: the host enters, a bubble speaks, and `btnNext` waits for the catcher
// to be tapped.
constexpr std::string_view TALK =
    R"(<anim><perso enter="true" pos="2">1</perso><bubble pos="1" x="310" y="300">FTU_A</bubble>
    <action>btnNext</action></anim>)";

TEST_F(Overlay, TheHostSpeaksAndTheFirstTouchAloneGoesOn) {
    start("<step>" + std::string(TALK) + "</step><step>" + std::string(TALK) + "</step><step/>");
    const Ref<FTUView> shown = overlay();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->bubble(), nullptr);
    EXPECT_EQ(shown->bubble()->status(), "shown");
    ASSERT_NE(shown->perso(), nullptr);
    // The bubble must keep clear of the host at the right. On a stage 1000 wide with a host of
    // 200, x plus 145 may reach 800, so x may be 655 at most.
    EXPECT_LE(shown->bubble()->x() + 0.58 * 0.25 * stageWidth(), stageWidth() - shown->perso()->width() + 0.01);

    tap(*shown->catcher());
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 1);
    tap(*shown->catcher());
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 2);
    // The last step has no action, so a further touch finds nothing to end and the position stays.
    tap(*shown->catcher());
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 2);
}

TEST_F(Overlay, AStepWaitsForItsScreenAndAnAnonymousPlayerSkipsTheLoggedOnes) {
    start(R"(<step cond="logged"/><step><screen>LaboScreen</screen>)" + std::string(TALK) +
          R"(</step><step cond="unknown"/>)");
    // The first step is for logged players and is passed over at once. The second is current but
    // silent: its screen exists, yet the bubble waits for `VIEW_READY`.
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(overlay()->bubble(), nullptr);
    ASSERT_NE(find<FakeLabo>("LaboScreen"), nullptr);
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    ASSERT_NE(overlay()->bubble(), nullptr);
    tap(*overlay()->catcher());
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 2);
}

TEST_F(Overlay, ASavePointClosesTheOverlayOnceUnlessALessonMayFollowOnTheMap) {
    // For a logged player the save point is saved and push information is asked for, in that
    // order, and the overlay stays because the map may start a lesson.
    start(R"(<step savePoint="1" cond="logged"/>)", false);
    EXPECT_THAT(heard, ElementsAre("savePointFTU", "EventApplication.getPushInfos"));
    EXPECT_NE(overlay(), nullptr);

    heard.clear();
    model<ModelTutorial>().addStep(make<FTUStep>(1, *Xml::parse(R"(<step savePoint="2" endPush="ftuDegrad"/>)")));
    // This pair moves the script by hand: `NEXT_TUTORIAL` advances the current step and
    // `DISPLAY_TUTORIAL` with 0 shows it. A step index in place of 0 jumps to that step.
    raise(TutorialEvent::NEXT_TUTORIAL);
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    EXPECT_THAT(heard, ElementsAre("savePointFTU", "hideFTU"));
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(Overlay, APlayerPastTheMainTutorialHasTheOverlayTakenAway) {
    start("<step>" + std::string(TALK) + "</step>");
    ASSERT_NE(overlay(), nullptr);
    // The push flag marks a player who is done with the main script, so the same event that
    // started the overlay now removes it with its container.
    raise(WhiskoraUserEvent::SEND_IS_FTU, FTUStatus{.step = 2, .push = true, .boss = 6});
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(find("_ftuContainer"), nullptr);
}

TEST_F(Overlay, TheMailButtonGoesOnAndTheGiftPopupGoesOnAgainWhenItCloses) {
    overhear(EventApplication::ACTIVE_HEADER);
    // The two empty steps at the end are there to catch an advance too many: they give the
    // position room to pass 2.
    start(R"(<step><topElement>inBox</topElement></step><step><downElement>inBox</downElement></step><step/><step/>)");
    const Ref<Node> mail = find("ftuMail");
    ASSERT_NE(mail, nullptr);
    tap(*mail);
    Loop::runFor(1);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(find("ftuMail"), nullptr);
    const Ref<InboxPopup> popup = as<InboxPopup>(PopupManager::getInstance().currentPopup());
    ASSERT_NE(popup, nullptr);
    popup->close();
    Loop::runFor(1);
    EXPECT_EQ(position(), 2);
    EXPECT_THAT(heard, ElementsAre("EventApplication.activeHeader"));
}

/// The screen beneath keeps its controls: while the mail button waits, a touch anywhere else must reach none of them,
/// and once the button is pressed they work again.
TEST_F(Overlay, WhileTheMailButtonWaitsItIsTheOneControlInReach) {
    start(R"(<step><screen>LaboScreen</screen><topElement>inBox</topElement></step>
        <step><downElement>inBox</downElement></step><step/>)");
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    // The box covers the whole stage on the screen below, so whatever the hit test returns tells
    // whether the catcher or the screen gets the touch.
    const Ref<Quad> control = addQuad(find<FakeLabo>("LaboScreen"), {0, 0, stageWidth(), stageHeight()}, WHITE);
    const Point middle{stageWidth() / 2, stageHeight() / 2};
    EXPECT_EQ(Display::stage().hitTest(middle), overlay()->catcher().get());

    const Ref<Node> mail = find("ftuMail");
    ASSERT_NE(mail, nullptr);
    tap(*mail);
    Loop::runFor(1);
    EXPECT_EQ(position(), 1);
    // The popup opened by the button has to go first, or the hit test would meet it and not the
    // control beneath.
    PopupManager::getInstance().removeAllPopup();
    EXPECT_EQ(Display::stage().hitTest(middle), control.get());
}

TEST_F(Overlay, TheMailButtonEndsItsOwnStepOnceEvenWhenItsWaitRunsOutToo) {
    start(R"(<step><topElement>inBox</topElement><anim><action delay="1">autoNext</action></anim></step>
        <step/><step/><step/>)");
    const Ref<Node> mail = find("ftuMail");
    ASSERT_NE(mail, nullptr);
    tap(*mail);
    tap(*mail);
    // Two seconds outlast the one-second wait, so both taps and the expired wait have had their
    // chance, and together they may end just one step.
    Loop::runFor(2);
    EXPECT_EQ(position(), 1);
    ASSERT_NE(as<InboxPopup>(PopupManager::getInstance().currentPopup()), nullptr);
}

/// The boss dialog starts a duel's lesson while the mail button of the main one still waits: the duel's steps end
/// by the board alone, and neither the button nor the old step's wait may skip one.
TEST_F(Overlay, WhatAnEarlierLessonLeftOnScreenEndsNoStepOfTheOneThatTookOver) {
    start(R"(<step><topElement>inBox</topElement><anim><action delay="2">autoNext</action></anim></step>
        <step/><step/><step/>)");
    const Ref<Node> mail = find("ftuMail");
    ASSERT_NE(mail, nullptr);
    // Jumps from position 0 straight to 2, as another lesson would, with the button still held by
    // the test and a two-second wait still pending.
    raise(TutorialEvent::DISPLAY_TUTORIAL, base + 2, false);
    ASSERT_EQ(position(), 2);
    tap(*mail);
    tap(*mail);
    Loop::runFor(3);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(PopupManager::getInstance().currentPopup(), nullptr);
}

TEST_F(Overlay, AnAutomaticStepWaitsWholeSecondsAndDiesWithTheOverlay) {
    start(R"(<step><anim><action delay="1.5">autoNext</action></anim></step><step/>
        <step><anim><action delay="2">autoNext</action></anim></step><step/>)");
    // Together with the 0.1 from the start this makes 0.9 seconds, and the next run brings it to
    // 1.1. The step ends in between, so a delay of 1.5 counts as one second: the fraction is
    // dropped.
    Loop::runFor(0.8);
    EXPECT_EQ(position(), 0);
    Loop::runFor(0.2);
    EXPECT_EQ(position(), 1);

    // Set one step short so that `NEXT_TUTORIAL` lands on the step with the two-second wait. The
    // overlay is hidden before that wait ends, and three seconds later the position must not have
    // moved.
    model<ModelTutorial>().currentStep = base + 1;
    raise(TutorialEvent::NEXT_TUTORIAL);
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    raise(WhiskoraUserEvent::HIDE_FTU);
    Loop::runFor(3);
    EXPECT_EQ(position(), 2);
}

TEST_F(Overlay, AHookedHeaderButtonGoesOnOnceAndGoesBackHomeWithTheOverlay) {
    // The header has to exist before the script starts, since the step borrows one of its buttons.
    raise(EventApplication::CREATE_HEADER);
    Loop::runFor(1);
    start(R"(<step><topElement>btnLabo</topElement><anim><arrow r="180"/><action>btnLabo</action></anim></step>
        <step/><step/>)");
    const Ref<Header> header = find<Header>("_header");
    const Ref<BtnNavigation> labo = header->getBtn(NavButtons::LABO);
    EXPECT_EQ(labo->ui->parent(), overlay().get());
    // The script's 180 reaches the widget as 90, and the arrow stands below the button it points
    // at.
    EXPECT_THAT(rotations, ElementsAre(90));
    ASSERT_NE(overlay()->arrow(), nullptr);
    EXPECT_GT(overlay()->arrow()->y(), labo->ui->y());

    labo->callEvent(BtnNavigation::SELECT, *labo);
    labo->callEvent(BtnNavigation::SELECT, *labo);
    EXPECT_EQ(position(), 1);

    // The button is the header's and is merely lent to the overlay. Hiding must hand it back
    // before the overlay goes, or it would be destroyed along with it.
    raise(WhiskoraUserEvent::HIDE_FTU);
    EXPECT_EQ(labo->ui->parent(), header.get());
    EXPECT_FALSE(labo->destroyed());
}

TEST_F(Overlay, TheNicknameGoesOnlyOnceAndOnlyWhenTheServerTakesIt) {
    std::vector<Callback<>> answers;
    // Each request replaces the pair, with the accepting callback at 0 and the refusing one at 1,
    // so the test decides the server's answer. The typed "émile" arrives with its first letter
    // raised, accent included.
    context->eventDispatcher().addEventListener(
        ConnectionEvent::CHANGE_PSEUDO,
        [&](const std::string& name, const Callback<>& accepted, const Callback<>& refused) {
            EXPECT_EQ(name, "Émile");
            answers = {accepted, refused};
        });
    start(R"(<step><topElement>btnLog</topElement><anim><action>btnLog</action></anim></step><step/><step/>)");
    Loop::runFor(0.5);
    const Ref<InputWhiskora> input = UtilsDisplayGpu::findChild<InputWhiskora>(overlay(), "nickname");
    ASSERT_NE(input, nullptr);
    input->setText("émile");
    input->dispatchEvent(TextInput::ENTER);
    input->dispatchEvent(TextInput::ENTER);
    ASSERT_EQ(answers.size(), 2u);
    // A refusal leaves the step where it is and opens the field for another try; the pair is then
    // cleared so that the next check proves a new request.
    answers[1]();
    EXPECT_EQ(position(), 0);
    answers.clear();
    input->dispatchEvent(TextInput::ENTER);
    ASSERT_EQ(answers.size(), 2u);
    answers[0]();
    EXPECT_EQ(position(), 1);
}

TEST_F(Overlay, LaboControlsAreLiftedAtTheirPlaceOnStageAndGoBackHome) {
    start(R"(<step><screen>LaboScreen</screen><topElement>deck</topElement><topElement>collections</topElement></step>
        <step><downElement>deck</downElement><downElement>collection</downElement></step><step/>)");
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    const Ref<FakeLabo> labo = find<FakeLabo>("LaboScreen");
    const Ref<Node> deck = find("uiDeckCards");
    const Ref<Node> grid = find("uiUserCards");
    // The deck is lifted as soon as the screen is ready and keeps its place on the stage: 10 + 100
    // and 20 + 200. The collection's grid follows after a delay, so it is still at home here and
    // lifted 1.1 seconds later.
    EXPECT_EQ(deck->parent(), overlay().get());
    EXPECT_EQ(deck->position(), (Point{110, 220}));
    EXPECT_EQ(grid->parent(), labo.get());
    Loop::runFor(1.1);
    EXPECT_EQ(grid->parent(), overlay().get());

    EXPECT_EQ(find("btnDeck")->parent(), overlay().get());
    raise(TutorialEvent::NEXT_TUTORIAL);
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    EXPECT_EQ(deck->parent(), labo.get());
    // Back home the place is local again, (100, 200). Leaving the stage figures in place would
    // shift the grid by the screen's own offset.
    EXPECT_EQ(deck->position(), (Point{100, 200}));
    EXPECT_EQ(grid->parent(), labo.get());
    EXPECT_EQ(find("btnDeck")->parent()->name(), "buttonContainer");
    EXPECT_EQ(find("btnDeck")->position(), (Point{0, 0}));
    EXPECT_EQ(find("btnCollection")->parent()->name(), "buttonContainer");
}

/// The card popup fills most of a 3:2 stage: the host, his bubble and the popup each need a part of their own, and
/// once the popup has gone the host stands on the bottom edge again.
TEST_F(Overlay, BesideTheCardPopupTheHostHisBubbleAndThePopupShareTheStage) {
    const std::string talk = R"(<anim><perso enter="true" pos="1">1</perso>
        <bubble pos="1" x="310" y="170">FTU_A</bubble><action>btnNext</action></anim>)";
    start("<step><screen>LaboScreen</screen>" + talk + "</step><step>" + talk + "</step><step>" + talk +
          "</step><step/>");
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    Loop::runFor(1.5);
    // The host's height on the stage before the popup comes, kept to prove at the end that he
    // returns to exactly the same place.
    const double standing = overlay()->perso()->y();

    const Ref<FakeLabo> labo = find<FakeLabo>("LaboScreen");
    const auto popup = make<Sprite>();
    // At 90 by 85 per cent of the stage the popup leaves no room for host and bubble, so the
    // overlay has to shrink or move it. It must stay wider than 60 per cent: on a stage 960 wide,
    // 864 may shrink to just over 576.
    addQuad(popup, {0, 0, 0.9 * stageWidth(), 0.85 * stageHeight()}, WHITE);
    popup->setPosition(0.05 * stageWidth(), 0.1 * stageHeight());
    labo->addChild(popup);
    labo->popup = popup;
    tap(*overlay()->catcher());
    Loop::runFor(1);
    ASSERT_EQ(position(), 1);
    const Rect shown = popup->stageBounds();
    const Rect host = overlay()->perso()->stageBounds();
    const Rect bubble = overlay()->bubble()->stageBounds();
    EXPECT_TRUE(within(shown, stageRect()));
    EXPECT_TRUE(within(bubble, stageRect()));
    EXPECT_FALSE(shown.intersects(host));
    EXPECT_FALSE(shown.intersects(bubble));
    EXPECT_LE(bubble.bottom(), host.y + 1);
    EXPECT_GT(shown.width, 0.6 * stageWidth());

    labo->popup = nullptr;
    popup->removeFromParent();
    tap(*overlay()->catcher());
    Loop::runFor(1);
    EXPECT_EQ(position(), 2);
    EXPECT_DOUBLE_EQ(overlay()->perso()->y(), standing);
}

TEST_F(Overlay, OnTheBoardTheBubbleLeavesInSightWhatTheLessonIsAbout) {
    // Where the script puts it: low on the right, beside the host.
    const std::string talk = R"(<anim><perso enter="true" pos="1">1</perso>
        <bubble pos="1" x="600" y="453">FTU_A</bubble><action>btnNext</action></anim>)";
    start("<step><screen>GameScreen</screen>" + talk + "</step><step>" + talk + "</step><step/>");
    const double width = stageWidth();
    const double height = stageHeight();
    const Rect header{0, 0, width, 0.125 * height};
    const std::vector<Rect> cases[] = {
        // The header, the banners' band and the cell that the move asks for: the tall bubble finds room higher.
        {header, {0, 0.72 * height, width, 0.28 * height}, {0.6 * width, 0.15 * height, 0.18 * width, 0.27 * height}},
        // Only a strip between the header and the banners: a bubble as tall as its words.
        {{0, 0, width, 0.3 * height}, {0, 0.56 * height, width, 0.44 * height}},
    };
    for (std::size_t step = 0; step < std::size(cases); ++step) {
        // The rectangles must be in place before the event or the tap, as either one makes the
        // overlay lay out the step. The first step starts with the screen, the second with a
        // touch.
        FakeBoard::keep = cases[step];
        if (step == 0)
            raise(EventApplication::VIEW_READY, std::string("GameScreen"));
        else
            tap(*overlay()->catcher());
        Loop::runFor(1.5);
        ASSERT_EQ(position(), static_cast<int>(step));
        const Rect bubble = overlay()->bubble()->stageBounds();
        EXPECT_TRUE(within(bubble, stageRect())) << "step " << step;
        for (const Rect& kept : cases[step])
            EXPECT_FALSE(bubble.intersects(kept)) << "step " << step << ": " << kept.x << "," << kept.y;
    }
}

/// The board of a 3:2 stage: the header, both hands at the sides and the cells between them, one of them marked and
/// one free beside it. The host has only the corner over the opponent's flag, and the bubble sets its sentence in
/// lines of three words or more rather than as a column in the free cell, over what the step does not mark, a margin
/// from the stage's edges, its tail towards him.
TEST_F(Overlay, OnTheBoardTheHostShowsHisHeadInHisCornerAndTheBubbleSpeaksFromThere) {
    const double width = stageWidth();
    const double height = stageHeight();
    FakeBoard::corner = {0.84 * width, 0, 0.16 * width, 0.18 * height};
    const Rect header{0, 0, width, 0.14 * height};
    const Rect ownHand{0, 0.18 * height, 0.2 * width, 0.82 * height};
    const Rect opponentHand{0.8 * width, 0.18 * height, 0.2 * width, 0.82 * height};
    const Rect marked{0.41 * width, 0.15 * height, 0.18 * width, 0.27 * height};
    FakeBoard::keep = {header, ownHand, opponentHand, marked};
    // These may be covered if need be, unlike those in `keep`. The cell right of the marked one,
    // from 0.59 to 0.8 of the width, is in neither list, which makes it the free cell.
    FakeBoard::cards = {{0.2 * width, 0.42 * height, 0.6 * width, 0.58 * height},
                        {0.2 * width, 0.15 * height, 0.21 * width, 0.27 * height}};
    const std::string talk = R"(<anim><perso enter="true" pos="2">1</perso>
        <bubble pos="1" x="600" y="453">FTU_DUEL_YOUR_TURN</bubble></anim>)";
    start("<step><screen>GameScreen</screen>" + talk + "</step><step/>");
    raise(EventApplication::VIEW_READY, std::string("GameScreen"));
    Loop::runFor(1.5);

    const Ref<Zuvo> host = overlay()->perso();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->headAlone());
    const Rect head = host->stageBounds();
    EXPECT_TRUE(within(head, FakeBoard::corner));
    EXPECT_GT(head.height, 0.6 * FakeBoard::corner.height);
    const Ref<UIBubble> bubble = overlay()->bubble();
    EXPECT_TRUE(bubble->setsInLines());
    // The margin grows with the display: at a scale of 2 it is 16 on each side, and the box
    // allowed is 32 narrower and lower than the stage.
    const double margin = 8 * DisplayScale::scale;
    const Rect box = bubble->stageBounds();
    EXPECT_TRUE(within(box, {margin, margin, width - 2 * margin, height - 2 * margin}));
    for (const Rect& kept : {header, ownHand, opponentHand, marked, FakeBoard::corner})
        EXPECT_FALSE(box.intersects(kept)) << kept.x << "," << kept.y;
    EXPECT_THAT(bubble->direction(), testing::AnyOf(UIBubble::TOP_RIGHT, UIBubble::RIGHT_UP));
}

/// The duel's last two steps on a 3:2 board: both hands nearly empty, the opponent's column under the host's corner
/// free but for his last card, or wholly. The bubble takes that column, its tail up towards him, and leaves every cell
/// in sight, free ones too, rather than stand over the board beside him or over the player's column far from him.
TEST_F(Overlay, AtTheDuelsEndTheBubbleSpeaksFromTheColumnUnderTheHost) {
    const double width = stageWidth();
    const double height = stageHeight();
    // Turns fractions of the stage into stage units, so the layout holds at any stage size.
    const auto at = [&](double x, double y, double w, double h) {
        return Rect{x * width, y * height, w * width, h * height};
    };
    FakeBoard::corner = at(0.833, 0, 0.167, 0.18);
    const Rect header = at(0, 0, 1, 0.125);
    const Rect ownHand = at(0.02, 0.18, 0.175, 0.4);
    std::vector<Rect> cells;
    // Cells are stored row by row, so the index is row * 3 + column: 2 is the top right cell and 7
    // the middle one of the bottom row.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            cells.push_back(at(0.225 + column * 0.183, 0.15 + row * 0.275, 0.183, 0.275));
    const struct {
        const char* text;
        int marked;
        int free;
        bool opponentCard;
    } steps[] = {{"FTU_DUEL_LAST", 7, 2, true}, {"FTU_DUEL_WON", 2, -1, false}};
    // Each round closes its own step and opens the next, so the text ends with an open step that
    // the call to `start` closes. That empty step lies behind the last spoken one.
    std::string script = "<step><screen>GameScreen</screen>";
    for (const auto& step : steps)
        script += std::string(R"(<anim><perso enter="true" pos="1">1</perso><bubble pos="1" x="600" y="170">)") +
                  step.text + "</bubble><action>btnNext</action></anim></step><step>";
    start(script + "</step>");
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        const auto& step = steps[index];
        FakeBoard::keep = {header, ownHand, cells[step.marked], FakeBoard::corner};
        FakeBoard::cards.clear();
        FakeBoard::free.clear();
        // A `free` of -1 matches no cell, so in the second step the eight unmarked cells all count
        // as cards.
        for (int cell = 0; cell < 9; ++cell)
            if (cell != step.marked)
                (cell == step.free ? FakeBoard::free : FakeBoard::cards).push_back(cells[cell]);
        if (step.opponentCard)
            FakeBoard::cards.push_back(at(0.806, 0.18, 0.175, 0.26));
        if (index == 0)
            raise(EventApplication::VIEW_READY, std::string("GameScreen"));
        else
            tap(*overlay()->catcher());
        Loop::runFor(1.5);
        ASSERT_EQ(position(), static_cast<int>(index));
        const Ref<UIBubble> bubble = overlay()->bubble();
        const Rect box = bubble->stageBounds();
        EXPECT_TRUE(bubble->setsInLines()) << step.text;
        // The top right cell ends at 0.225 + 3 * 0.183 = 0.774 of the width, and the bubble has to
        // begin at or beyond that, in the opponent's column.
        EXPECT_GE(box.x, cells[2].right()) << step.text;
        for (const Rect& kept : FakeBoard::cards)
            EXPECT_FALSE(box.intersects(kept)) << step.text << ": " << kept.x << "," << kept.y;
        for (const Rect& cell : cells)
            EXPECT_FALSE(box.intersects(cell)) << step.text << ": " << cell.x << "," << cell.y;
        EXPECT_THAT(bubble->direction(), testing::AnyOf(UIBubble::TOP_RIGHT, UIBubble::TOP_LEFT)) << step.text;
    }
}

/// Where only the band of the turn's banner is left, the bubble grows there once the banner has gone.
TEST_F(Overlay, OnTheBoardABubbleOverAPlayingBannerWaitsForIt) {
    const double width = stageWidth();
    const double height = stageHeight();
    // The kept area ends at 0.6 of the height and the banner takes 0.7 to 0.9, so the bubble's one
    // place overlaps the banner. Its horizontal scale of 0 shows that it exists but has not grown
    // yet.
    FakeBoard::keep = {{0, 0, width, 0.6 * height}};
    FakeBoard::banner = {0, 0.7 * height, width, 0.2 * height};
    start("<step><screen>GameScreen</screen>" + std::string(TALK) + "</step><step/>");
    raise(EventApplication::VIEW_READY, std::string("GameScreen"));
    Loop::runFor(1.5);
    ASSERT_NE(overlay()->bubble(), nullptr);
    EXPECT_EQ(overlay()->bubble()->scaleX(), 0);
    FakeBoard::banner = {};
    Loop::runFor(0.8);
    EXPECT_EQ(overlay()->bubble()->scaleX(), 1);
    EXPECT_GE(overlay()->bubble()->stageBounds().y, 0.6 * height);
}

/// The lobby's rank board fills the middle and its notice the bottom: the host stands in the column beside the
/// notice's words, and his bubble finds room beside the board, a margin from the stage's edges.
TEST_F(Overlay, InTheLobbyTheHostAndHisBubbleLeaveThePanelsInSight) {
    const double width = stageWidth();
    const double height = stageHeight();
    // The board spans 0.21 to 0.79 of the width, and the notice begins at 0.28. That leaves side
    // columns of about a fifth of the stage for the host and the bubble.
    FakeLobby::shown = {{0.21 * width, 0.12 * height, 0.58 * width, 0.67 * height},
                        {0.28 * width, 0.82 * height, 0.55 * width, 0.12 * height}};
    start("<step><screen>MultiplayerScreen</screen>" + std::string(TALK) + "</step><step/>");
    raise(EventApplication::VIEW_READY, std::string("MultiplayerScreen"));
    Loop::runFor(1.5);
    ASSERT_NE(overlay()->perso(), nullptr);
    const Rect host = overlay()->perso()->stageBounds();
    const Rect bubble = overlay()->bubble()->stageBounds();
    const double margin = 8 * DisplayScale::scale;
    EXPECT_TRUE(within(bubble, {margin, margin, width - 2 * margin, height - 2 * margin}));
    EXPECT_TRUE(within(host, stageRect()));
    for (const Rect& panel : FakeLobby::shown) {
        EXPECT_FALSE(host.intersects(panel)) << panel.x << "," << panel.y;
        EXPECT_FALSE(bubble.intersects(panel)) << panel.x << "," << panel.y;
    }
}

/// A zone that slides in after the step began carries its points: the bubble waits until they stand still, then
/// leaves them in sight, and the header and the host too.
TEST_F(Overlay, OnTheMapTheBubbleWaitsForTheZoneToStandStillAndLeavesItsPointsInSight) {
    const double width = stageWidth();
    const double height = stageHeight();
    const Rect point{0.3 * width, 0.4 * height, 0.06 * width, 0.1 * height};
    const auto slid = [&](double by) { return Rect{point.x + by, point.y, point.width, point.height}; };
    // Shifted by a whole stage width, the point lies off the stage and hinders nothing, so the
    // bubble first opens as usual.
    FakeMap::points = {slid(width)};
    start("<step><screen>MapScreen</screen>" + std::string(TALK) + "</step><step/>");
    raise(EventApplication::VIEW_READY, std::string("MapScreen"));
    Loop::runFor(1.5);
    const Ref<UIBubble> before = overlay()->bubble();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->scaleX(), 1);
    // The zone slides in over a second.
    for (int frame = 1; frame <= 10; ++frame) {
        // The shift falls from 0.9 of the width in the first frame to 0 in the tenth. While the
        // point has moved since the last look the bubble must stay closed, even if its place
        // happens to be free.
        FakeMap::points = {slid(width * (10 - frame) / 10)};
        Loop::runFor(0.1);
        EXPECT_EQ(overlay()->bubble()->scaleX(), 0) << frame;
    }
    Loop::runFor(1);
    const Ref<UIBubble> bubble = overlay()->bubble();
    EXPECT_EQ(bubble->scaleX(), 1);
    const Rect box = bubble->stageBounds();
    const Rect header{0, 0, width, utils::navigationAlign().headerHeight};
    for (const Rect& kept : {point, header, overlay()->perso()->stageBounds()})
        EXPECT_FALSE(box.intersects(kept)) << kept.x << "," << kept.y;
}

TEST_F(Overlay, ADelayedLiftDiesWithTheOverlay) {
    start(R"(<step><screen>LaboScreen</screen><topElement>collections</topElement></step>)");
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    // The lift of the grid is still waiting here. It must be dropped with the overlay, or the grid
    // would be taken from its screen into an overlay that has gone.
    raise(WhiskoraUserEvent::HIDE_FTU);
    Loop::runFor(1.5);
    EXPECT_EQ(find("uiUserCards")->parent(), find<FakeLabo>("LaboScreen").get());
}

TEST_F(Overlay, RemovingACardFromTheDeckTakesTheHighestOfThreePlaces) {
    start(R"(<step><screen>LaboScreen</screen><topElement>removeDeck</topElement>
        <anim><action>removeDeck</action></anim></step><step cond="6teamdone"/><step/>)");
    raise(EventApplication::VIEW_READY, std::string("LaboScreen"));
    // The overlay shows a copy of the card and leaves the grid untouched; the tap on the copy
    // reaches the laboratory as a toggle of the real card.
    const Ref<UICard> copy = UtilsDisplayGpu::findChild<UICard>(overlay(), "cardCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->uid(), "card4");
    tap(*copy);
    Loop::runFor(0.1);
    EXPECT_THAT(FakeLabo::log, ElementsAre("toggle card4"));
    EXPECT_EQ(position(), 1);
}

TEST_F(Overlay, TheBoardBeingSetUpPlaysTheStepAfterTheLaunchOnIt) {
    overhear(TutorialEvent::INIT_FTU_GAME);
    start(R"(<step><screen>GameScreen</screen><code type="game1_launchGame"><player>1</player></code>
        <anim><action>btnNext</action></anim></step><step><screen>GameScreen</screen>)" +
          std::string(TALK) + "</step><step/>");
    EXPECT_EQ(overlay()->bubble(), nullptr);
    // The script gives this step a `btnNext`, but a step that launches a duel loses its action:
    // the board's arrival ends it, and a touch must not do so as well.
    EXPECT_EQ(model<ModelTutorial>().steps()[base]->action, "");
    Loop::runFor(1);
    // The changed view sets up the duel and moves to the next step, whose bubble then waits for
    // the board to report itself ready.
    raise(EventApplication::VIEW_CHANGED);
    EXPECT_THAT(heard, ElementsAre("initFtuGame"));
    EXPECT_EQ(position(), 1);
    raise(EventApplication::VIEW_READY, std::string("GameScreen"));
    ASSERT_NE(overlay()->bubble(), nullptr);
}

TEST_F(Overlay, TheBossDialogNeedsNoWaitAndACurrencyGiftRefreshesTheRecord) {
    overhear(WhiskoraUserEvent::USER_UPDATED);
    start(R"(<step><screen>BossDialogScreen</screen><anim><swf name="GiveCurrency"/><action>autoNext</action></anim>
        </step><step/>)");
    // No `VIEW_READY` was raised: on the boss dialog the step plays as soon as it is shown, and
    // the currency gift has already asked for the new user record.
    EXPECT_THAT(heard, ElementsAre("userUpdated"));
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 1);
}

TEST_F(Overlay, AnEndedLessonDuelAdvancesOnceAndTheNextWaitRunsItsCourse) {
    start(R"(<step><code type="endGame2"><win>30</win><lose>10</lose></code></step>
        <step><anim><action delay="3">autoNext</action></anim></step><step/><step/>)");
    EXPECT_EQ(position(), 1);
    // With the 0.1 from the start this is 2.9 of the 3 seconds, and the next run reaches 3.3. An
    // ending that advanced twice, or a wait started twice, would show in the position here or
    // after the last four seconds.
    Loop::runFor(2.8);
    EXPECT_EQ(position(), 1);
    Loop::runFor(0.4);
    EXPECT_EQ(position(), 2);
    Loop::runFor(4);
    EXPECT_EQ(position(), 2);
}

TEST_F(Overlay, OnlyTheWayIntoTheSecondZoneIsToldToTheAttributionService) {
    const auto attribution = as<RecordingExtension>(Extension::open(Extension::ATTRIBUTION));
    ASSERT_NE(attribution, nullptr);
    // The recorder may already hold calls from the start of the game, so the test counts from
    // here.
    const std::size_t before = attribution->callsOf("trackEvent").size();
    // The same track name stands on a step passed over for its condition and on the last one
    // reached, with a different name between them. Just one call may come of the three.
    start(R"(<step cond="unknown"><track>14_startFTU3</track></step><step><track>13_other</track>
        <anim><action>autoNext</action></anim></step><step><track>14_startFTU3</track></step>)",
          false);
    Loop::runFor(0.1);
    EXPECT_EQ(position(), 2);
    const auto calls = attribution->callsOf("trackEvent");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().arguments, (Value::List{"p4fz9n", Value::list({"origin", "brizmot"})}));
}

} // namespace
} // namespace game
