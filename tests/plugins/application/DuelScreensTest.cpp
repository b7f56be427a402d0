/*
 * Drives the lobby, the opponent search and the end-of-duel screen of a running game, and checks
 * what they show and which events they raise. A test fills in the player's record, opens a screen
 * with enter, raises room or result events by hand, and moves the animations on with Loop::runFor.
 * The events listened for on the context's bus land in heard in the order they are raised, while a
 * change of view asked through the search screen's own event lands in the Recorder. Versus opens
 * its screen on construction; EndGame opens one for each GameResult it is given.
 */
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/text/TextField.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/ImageLoader.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/mediators/MultiplayerMediator.h"
#include "plugins/application/views/popup/playerLeft/PlayerLeftPopup.h"
#include "plugins/application/views/popup/push/NotationPushPopup.h"
#include "plugins/application/views/popup/rankUp/RankUpPopup.h"
#include "plugins/application/views/screen/EndGameScreen.h"
#include "plugins/application/views/screen/MultiplayerScreen.h"
#include "plugins/application/views/screen/VersusScreen.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "plugins/application/views/screen/ui/multiplayer/UIMultiplayerRank.h"
#include "plugins/application/views/screen/ui/ranks/RankMark.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"
#include "utils/popup/TimeLessPopup.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for the screens that other parts of the game show.
struct PlainScreen : StNavigationView {
    PlainScreen() : StNavigationView("") {}
};

// Initialises the view as soon as it is registered, since PlainScreen brings no code of its own
// that would do it.
struct PlainMediator : MediatorOf<PlainScreen> {
    void onRegister() override { view().initialize(); }
};

/// Takes what a screen asks of the screen switcher.
struct Recorder : Object {
    // Keeps only the name of the requested screen; the second argument is dropped.
    void onChange(const std::string& name, const std::string&) { asked.push_back(name); }
    std::vector<std::string> asked;
};

struct DuelScreens : RunningGameTest {
    DuelScreens() {
        model<CommunicationManager>().authentificated = Authentication::Accepted;
        // ApplicationNav is a singleton, so its map can still hold these names from an earlier
        // fixture. The check keeps them from being added twice.
        for (const char* name : {Screens::LABO, Screens::GAME})
            if (!ApplicationNav::getInstance().map->getView(name))
                ApplicationNav::getInstance().map->addView<PlainScreen, PlainMediator>(name);
        // The mediator map belongs to this fixture's own context, so this mapping is made each
        // time, without a check.
        context->mediatorMap().mapView<PlainScreen, PlainMediator>();
        EncryptedStorage::getInstance().initialize("77");
        // This also hears the change of view that enter raises itself, which is one reason why
        // enter empties heard at the end.
        bus().addEventListener(EventApplication::CHANGE_VIEW,
                               [&](const std::string& name, const std::string&) { heard.push_back(name); });
        bus().addEventListener(EventApplication::HIDE_HEADER, [&] { heard.emplace_back("hideHeader"); });
        bus().addEventListener(RoomEvent::LEAVE_ROOM, [&] { heard.emplace_back("leaveRoom"); });
        bus().addEventListener(RoomEvent::PLAYER_SETTINGS, [&](int) { heard.emplace_back("settings"); });
        bus().addEventListener(LotteryEvent::SHOW_LOTTERY_POPUP, [&] { heard.emplace_back("lottery"); });
        // Plays the part of whoever holds the result of the duel. The reply goes out while the
        // question is still being dispatched, and a screen that asks before result is set gets no
        // reply at all.
        bus().addEventListener(GameLBEvent::ASK_GAME_RESULT, [&] {
            if (result)
                raise(GameLBEvent::GAME_RESULT, *result);
        });
    }

    EventDispatcher& bus() { return context->eventDispatcher(); }
    MyUserVo& player() { return *model<MyUserModel>().myUser; }

    // Raises the change of view, gives the new screen one second to come up, then forgets what was
    // heard on the way. A test therefore sees only later events, and its own waits start one
    // second into the life of the screen.
    void enter(const std::string& screen) {
        raise(EventApplication::CHANGE_VIEW, screen, "");
        Loop::runFor(1);
        heard.clear();
    }

    static Ref<Popup> popup() { return PopupManager::getInstance().currentPopup(); }

    std::optional<GameResult> result;
    std::vector<std::string> heard;
    const Ref<Recorder> recorder = make<Recorder>();
};

// The lobby.

TEST_F(DuelScreens, TheLobbyShowsTheLevelItsPillsAndTheSpotsEarned) {
    // A rank of 74 reads as level 7, with the first two of the four spots lit.
    player().rank = 74;
    enter(Screens::MULTIPLAYER);
    Loop::runFor(1.5);
    EXPECT_EQ(find<TextField>("rankTxt")->text(), "Level 7");
    EXPECT_EQ(find<TextField>("geluleVictoryTxt")->text(), "298");
    EXPECT_EQ(find<TextField>("geluleRankTxt")->text(), "331");
    std::vector<bool> lit;
    // A spot counts as lit only when its full image is visible and has reached its normal size, so
    // one that is still growing reads as dark. The 1.5 seconds above leave time for that.
    for (const Ref<UISpotRank>& spot : find<MultiplayerScreen>(Screens::MULTIPLAYER)->rankPanel()->spots())
        lit.push_back(spot->fullImage()->visible() && spot->fullImage()->scaleX() == 1);
    EXPECT_THAT(lit, ElementsAre(true, true, false, false));
}

TEST_F(DuelScreens, AShortDeckSendsThePlayerToTheLaboratory) {
    // Eight cards are one too few: the next test passes with nine. Both lists repeat the same id,
    // so it is the number of entries that decides and not how many differ.
    EncryptedStorage::getInstance().addData("deck", Value::List(8, "uid"));
    enter(Screens::MULTIPLAYER);
    find<MultiplayerScreen>(Screens::MULTIPLAYER)->play();
    Loop::runFor(1);
    ASSERT_TRUE(popup());
    // The move to the laboratory must wait for the popup to be closed, so nothing may be heard
    // while it is open.
    EXPECT_TRUE(heard.empty());
    popup()->close();
    EXPECT_THAT(heard, ElementsAre(Screens::LABO));
}

TEST_F(DuelScreens, AFullDeckBelowTheBonusLevelGoesStraightToTheSearch) {
    player().currentBoss = 3;
    EncryptedStorage::getInstance().addData("deck", Value::List(9, "uid"));
    enter(Screens::MULTIPLAYER);
    // No time passes between play and the expectation, so both events must be raised before play
    // returns, the header being hidden first.
    find<MultiplayerScreen>(Screens::MULTIPLAYER)->play();
    EXPECT_THAT(heard, ElementsAre("hideHeader", Screens::VERSUS));
}

// The search for an opponent.

struct Versus : DuelScreens {
    Versus() {
        enter(Screens::VERSUS);
        screen = find<VersusScreen>(Screens::VERSUS);
        // Listens to the screen's own event and not to the bus event of the same name. The board
        // request is therefore read from recorder->asked, while bus events stay in heard.
        screen->addEvent(StNavigationView::CHANGE_VIEW, callbackOn(recorder, &Recorder::onChange));
    }

    // Brings an opponent with an empty record into the room. Calling it again stands for another
    // arrival, or for the same one announced twice.
    void join() { raise(RoomEvent::ROOM_PLAYER, make<MyUserVo>(), 1); }

    Ref<VersusScreen> screen;
};

TEST_F(Versus, AnEarlyRoomOpensTheBoardTwoSecondsAfterTheDeal) {
    join();
    raise(RoomEvent::ROOM_READY);
    // The repeated event must not open the board twice: a single GAME is expected below.
    raise(RoomEvent::ROOM_READY);
    // 5.9 seconds is just short of the moment and 0.2 more is just past it, so the board is asked
    // for about 6 seconds after the fixture's own first second.
    Loop::runFor(5.9);
    EXPECT_TRUE(recorder->asked.empty());
    Loop::runFor(0.2);
    EXPECT_THAT(recorder->asked, ElementsAre(Screens::GAME));
    EXPECT_THAT(heard, ElementsAre("settings"));
}

TEST_F(Versus, ALateRoomOpensTheBoardASecondAfterIt) {
    join();
    Loop::runFor(7);
    // The deal is over by now and the ready card is up, but without ROOM_READY the screen has to
    // stay where it is.
    EXPECT_TRUE(screen->readyCard());
    EXPECT_TRUE(recorder->asked.empty());
    raise(RoomEvent::ROOM_READY);
    // Once the deal is done the wait counts from the room event: nothing at 0.9 seconds, the board
    // by 1.1.
    Loop::runFor(0.9);
    EXPECT_TRUE(recorder->asked.empty());
    Loop::runFor(0.2);
    EXPECT_THAT(recorder->asked, ElementsAre(Screens::GAME));
}

TEST_F(Versus, AnOpponentWhoLeavesIsReplacedWithoutSendingTheDeckTwice) {
    join();
    Loop::runFor(5);
    // The opponent leaves after the deck has been sent. The two arrivals that follow must not send
    // it again, so "settings" stays at one entry for three joins.
    raise(RoomEvent::PLAYER_LEFT, 1, "male", 9);
    join();
    join();
    Loop::runFor(5);
    EXPECT_THAT(heard, ElementsAre("settings"));
    raise(RoomEvent::ROOM_READY);
    // The replacement leaves the timing as it was: a room that is ready after the deal still opens
    // the board within 1.1 seconds.
    Loop::runFor(1.1);
    EXPECT_THAT(recorder->asked, ElementsAre(Screens::GAME));
}

TEST_F(Versus, CancellingLeavesTheRoomForTheLobby) {
    Loop::runFor(0.6);
    tap(*find("VersusScreen.cancelButton"));
    // The order matters here: the room is left before the lobby is asked for. Both go over the
    // bus, so they show up in heard.
    EXPECT_THAT(heard, ElementsAre("leaveRoom", Screens::MULTIPLAYER));
}

// The end of a duel.

struct EndGame : DuelScreens {
    // Completes the given result and opens the end screen on it. The player is the live record of
    // the model, not a copy, so changes a test made through player() beforehand are what the
    // screen sees; the opponent is a new record carrying only opponentPicture.
    void show(GameResult shown) {
        shown.player = model<MyUserModel>().myUser;
        shown.opponent = make<MyUserVo>();
        shown.opponent->picture = opponentPicture;
        // Has to come before enter, because the listener for ASK_GAME_RESULT answers at once with
        // what is stored here.
        result = shown;
        enter(Screens::END_GAME);
        screen = find<EndGameScreen>(Screens::END_GAME);
    }

    /// The title, the players, the scores and the gains have come in.
    void reveal() { Loop::runFor(4); }

    Ref<EndGameScreen> screen;
    // Set it before show, which copies it into the opponent's record; left empty, the opponent has
    // no picture.
    std::string opponentPicture;
};

TEST_F(EndGame, TheCrownAndTheShareButtonFollowTheVerdict) {
    struct Case {
        bool win;
        int winner;
        int kind;
        // Null stands for a draw, where no crown may exist.
        const char* crownedFlag;
        bool shares;
    };
    const Case cases[] = {{true, 0, EndGameScreen::WIN, "flagPlayer", true},
                          {false, 1, EndGameScreen::LOST, "flagOpponent", false},
                          {false, GameResult::DRAW, EndGameScreen::DRAW, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Equal ranks mean no new level, so no popup holds back the continue button and it is
        // fully opaque after reveal.
        show({.rank = 12, .win = c.win, .winner = c.winner, .currentRank = 12, .nbWinCards = 5});
        reveal();
        EXPECT_EQ(screen->resultKind(), c.kind);
        const Ref<Node> crown = find("EndGameScreen.crown");
        // Stops the test unless the crown is there exactly when a flag is named, so crownedFlag
        // can be used without a check of its own in the block below.
        ASSERT_EQ(crown != nullptr, c.crownedFlag != nullptr);
        if (crown) {
            EXPECT_DOUBLE_EQ(crown->x(), find(std::string("EndGameScreen.") + c.crownedFlag)->x());
            EXPECT_DOUBLE_EQ(find(std::string("EndGameScreen.") + c.crownedFlag)->scaleX(), 1.2);
        }
        EXPECT_EQ(find("EndGameScreen.shareButton")->visible(), c.shares);
        EXPECT_DOUBLE_EQ(find("EndGameScreen.continueButton")->alpha(), 1);
        // Leaves the end screen, so that the next show opens it anew with the next result.
        enter(Screens::LABO);
    }
}

TEST_F(EndGame, EachHolderCarriesItsPlayersFlagAndTheCrownStandsOverTheWinnersStrings) {
    opponentPicture = "//pictures.example/greta.png";
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        show({.win = win, .winner = win ? 0 : 1, .nbWinCards = win ? 6 : 4});
        reveal();
        // Relies on the hud being the first child of its holder. A child of another type gives
        // null, which the assertion below catches before anything is read from it.
        const auto hudIn = [](const char* holder) {
            return as<UIPlayerHud>(find<Container>(std::string("EndGameScreen.") + holder)->children().front());
        };
        const Ref<UIPlayerHud> own = hudIn("flagPlayer");
        const Ref<UIPlayerHud> other = hudIn("flagOpponent");
        ASSERT_TRUE(own && other);
        EXPECT_DOUBLE_EQ(own->txtName()->alpha(), 0);
        EXPECT_TRUE(UtilsDisplayGpu::findChild(own, "didPlayer")->visible());
        const auto slotOf = [](const Ref<UIPlayerHud>& hud) {
            return UtilsDisplayGpu::findChild<Container>(hud, "quadFlag");
        };
        // Only the opponent was given a picture. The player's slot stays empty and the "didPlayer"
        // image is shown, while the opponent's slot holds the loader fetching the picture.
        EXPECT_EQ(slotOf(own)->numChildren(), 0);
        ASSERT_EQ(slotOf(other)->numChildren(), 1);
        EXPECT_TRUE(as<ImageLoader>(slotOf(other)->children().front())) << "the opponent's picture is asked for";

        const Ref<UIPlayerHud>& winner = win ? own : other;
        // Stage coordinates grow downwards. The crown's lower edge has to lie above the top of the
        // flag but below the top of the whole hud, which puts it over the strings between the two.
        const Rect crown = find("EndGameScreen.crown")->stageBounds();
        EXPECT_NEAR(crown.center().x, winner->flagImg()->stageBounds().center().x, 1);
        EXPECT_LT(crown.bottom(), winner->flagImg()->stageBounds().y);
        EXPECT_GT(crown.bottom(), winner->stageBounds().y) << "the crown rests on the strings";
        enter(Screens::LABO);
    }
}

TEST_F(EndGame, ARankUpShowsItsPopupThenTheRatingPromptThenTheButtons) {
    // Going from 18 to 23 moves from level 1 to level 2, hence the popup with newRank 2. The 3
    // left over in 23 fills one of the two stars.
    show({.rank = 23, .win = true, .winner = 0, .currentRank = 18, .nbWinCards = 7});
    reveal();
    std::vector<bool> full;
    for (const Ref<Node>& star : find<Container>("EndGameScreen.stars")->children())
        full.push_back(as<UIStar>(star)->isFull());
    EXPECT_THAT(full, ElementsAre(true, false));
    Loop::runFor(2.5);
    const auto rankUp = as<RankUpPopup>(popup());
    ASSERT_TRUE(rankUp);
    EXPECT_EQ(rankUp->newRank(), 2);
    // The buttons stay transparent while either popup is open; they fade in only after the second
    // one has closed.
    EXPECT_DOUBLE_EQ(find("EndGameScreen.continueButton")->alpha(), 0);

    rankUp->closePopup();
    Loop::runFor(2.5);
    // The prompt is due because this test has stored no answer to it, which counts as due, as the
    // test of the prompt itself shows.
    ASSERT_TRUE(as<NotationPushPopup>(popup()));
    EXPECT_DOUBLE_EQ(find("EndGameScreen.continueButton")->alpha(), 0);
    popup()->close();
    Loop::runFor(1);
    EXPECT_DOUBLE_EQ(find("EndGameScreen.continueButton")->alpha(), 1);
}

TEST_F(EndGame, TheSameLevelBringsTheButtonsWithoutPopups) {
    // 27 and 29 both belong to level 2, so neither the rank-up popup nor the rating prompt appears
    // and the buttons come without delay.
    show({.rank = 29, .win = false, .winner = 1, .currentRank = 27, .nbWinCards = 3});
    reveal();
    std::vector<bool> full;
    for (const Ref<Node>& star : find<Container>("EndGameScreen.stars")->children())
        full.push_back(as<UIStar>(star)->isFull());
    EXPECT_THAT(full, ElementsAre(true, true));
    EXPECT_FALSE(popup());
    EXPECT_DOUBLE_EQ(find("EndGameScreen.continueButton")->alpha(), 1);
}

TEST_F(EndGame, ATutorialResultHidesTheWayOn) {
    show({.win = true, .winner = 0, .nbWinCards = 6, .tuto = true});
    reveal();
    // The button is hidden outright here, unlike in the popup test, where it is only transparent
    // for a while.
    EXPECT_FALSE(find("EndGameScreen.continueButton")->visible());
}

TEST_F(EndGame, ContinuingAfterADuelOpensTheLotteryOnceItIsEarned) {
    player().currentBoss = 6;
    player().lotteryTokens = 1;
    show({.win = true, .winner = 0, .nbWinCards = 6});
    reveal();
    tap(*find("EndGameScreen.continueButton"));
    Loop::runFor(0.5);
    // Looks for the one event among whatever else the tap sets off, so further events do not fail
    // the test.
    EXPECT_THAT(heard, testing::Contains("lottery"));
}

TEST_F(EndGame, APostOfAWinKeepsNamesWholeAndWordsTheAbort) {
    // The underscore and the bar have to reach the post unchanged, so neither may be taken for a
    // separator or markup when the text is put together.
    player().firstname = "Ra_t|ty";
    player().gender = "female";
    show({.win = true, .winner = 0, .nbWinCards = -1});
    EXPECT_TRUE(find("EndGameScreen.shareButton")->visible());
    const WhiskoraShareVO post = screen->sharePost();
    EXPECT_THAT(post.name, HasSubstr("Ra_t|ty made"));
    EXPECT_EQ(post.type, "score");
    EXPECT_EQ(post.insightType, 3);
}

TEST_F(EndGame, AnOpponentWhoLeavesIsAnnouncedOnlyWhenAPlayer) {
    show({.win = true, .winner = 0, .nbWinCards = 6});
    // The last argument decides on the popup: 0 shows none, 9 shows it. The room is left in both
    // cases, which is why two "leaveRoom" entries are expected at the end.
    raise(RoomEvent::PLAYER_LEFT, 1, "female", 0);
    Loop::runFor(1);
    EXPECT_FALSE(popup());
    raise(RoomEvent::PLAYER_LEFT, 1, "female", 9);
    Loop::runFor(1);
    ASSERT_TRUE(as<PlayerLeftPopup>(popup()));
    EXPECT_THAT(heard, ElementsAre("leaveRoom", "leaveRoom"));
}

// The rank-up popup and the rating prompt.

TEST_F(DuelScreens, TheRankUpPostNamesTheNewLevel) {
    const auto rankUp = make<RankUpPopup>(nullptr, nullptr, 3);
    const WhiskoraShareVO post = rankUp->sharePost();
    EXPECT_THAT(post.name, HasSubstr("level 3 in"));
    // The placeholder has to survive in the finished text; only the level is filled in at this
    // point.
    EXPECT_THAT(post.name, HasSubstr("%1$@"));
    EXPECT_EQ(post.type, "rankup");
    EXPECT_EQ(post.insightType, 2);
}

TEST_F(DuelScreens, TheRatingPromptIsAskedThreeTimesADayApartPerVersion) {
    constexpr double HOUR = 3600;
    const std::string version = Device::applicationVersion();
    EXPECT_TRUE(NotationPushPopup::checkIfMustPushNotation());
    for (int refusal = 0; refusal < 3; ++refusal) {
        SCOPED_TRACE(refusal);
        // Each refusal rewrites the single entry "notation", which starts with the version and
        // "_KO_" and ends with a counter running 0, 1, 2.
        NotationPushPopup::saveNotationKO();
        const std::string stored = EncryptedStorage::getInstance().getData("notation").toText();
        EXPECT_THAT(stored, testing::StartsWith(version + "_KO_"));
        EXPECT_THAT(stored, testing::EndsWith("_" + std::to_string(refusal)));
        // The wait is measured on the wall clock. At 86,340 seconds the prompt is still held back,
        // and at 86,400 it is due again after the first and second refusals but not after the
        // third.
        WallClock::advance(24 * HOUR - 60);
        EXPECT_FALSE(NotationPushPopup::checkIfMustPushNotation());
        WallClock::advance(60);
        EXPECT_EQ(NotationPushPopup::checkIfMustPushNotation(), refusal < 2);
    }
    WallClock::advance(40 * 24 * HOUR);
    EXPECT_FALSE(NotationPushPopup::checkIfMustPushNotation());

    // An answer stored for another version does not count, even a positive one: the prompt is due
    // again and the next refusal starts over at 0.
    EncryptedStorage::getInstance().addData("notation", "0.0.1_OK_0");
    EXPECT_TRUE(NotationPushPopup::checkIfMustPushNotation());
    NotationPushPopup::saveNotationKO();
    EXPECT_THAT(EncryptedStorage::getInstance().getData("notation").toText(), testing::EndsWith("_0"));
    // Accepting ends the matter for this version, and not even 40 days bring the prompt back.
    NotationPushPopup::saveNotationOK();
    WallClock::advance(40 * 24 * HOUR);
    EXPECT_FALSE(NotationPushPopup::checkIfMustPushNotation());
}

} // namespace
} // namespace game
