/*
 * Drives a whole board screen with taps, drags and steps of the loop's clock, and checks what it
 * shows and which events it sends. The fixture's open() builds the screen, deals both hands and
 * starts a turn, and from there each test acts on that screen. The screen only asks for moves: the
 * fixture records its PLACE_CARD and USE_BONUS events and answers none of them, so a test plays
 * the server's part itself through calls such as addCardToBoard, maskCard or turn(). Animations
 * and messages need time on the clock, so results that depend on them are read after a
 * Loop::runFor.
 */
#include "plugins/application/views/screen/GameScreen.h"
#include "platform/data/Archive.h"
#include "platform/display/TouchRouter.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/Bag.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIGameHud.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "rules/Capture.h"
#include "tests/support/Toolkit.h"
#include "tools/play/Scene.h"

#include <gmock/gmock.h>

#include <numbers>

namespace game {
namespace {

using testing::Contains;

/// A board screen without its mediator, dealt five cards a side, whose player has reached `boss`.
struct Screen : testing::Test {
    /// The local player sits at `seat`; the cards of seat 0 are "a0" to "a4", those of seat 1 "b0" to "b4".
    void open(int boss, int seat = 0) {
        // The descriptions of these three atlases are registered by hand, before the screen that
        // may ask for them exists.
        const auto descriptions =
            Archive::read(Folders::content() / ("textures/" + DisplayScale::textureType) / "textures_xml.bin");
        for (const char* atlas : {"animDegrad_virus", "animDegrad_mecha", "animDegrad_radioactif"})
            GpuAssets::addXML(atlas, descriptions->xml(std::string(atlas) + ".xml"));
        screen = addAt(toolkit.screens, make<GameScreen>());
        // Handed over before initialize(), so a test that wants a boss duel has to fill bossInfos
        // before it calls open().
        screen->bossInfos = bossInfos;
        screen->addEvent(GameScreen::PLACE_CARD,
                         [this](const CardPlacement& placement) { placed.push_back(placement); });
        screen->addEvent(GameScreen::USE_BONUS, [this](const BonusUse& use) { used.push_back(use.id); });
        screen->initialize();
        Loop::runFor(0);
        const auto player = make<MyUserVo>();
        player->currentBoss = boss;
        screen->createPlayers(player, make<MyUserVo>());
        Bonuses bonuses;
        // The four bonuses differ by id alone, so tests that treat them differently depend on the
        // id and not on the other values.
        for (int id = 1; id <= 4; ++id)
            bonuses.push_back(make<BonusVo>(id, 2, 10, 0, 7));
        screen->drawBonuses(bonuses);
        screen->drawGame(3, seat);
        // Deals to the seats in turn: i % 2 is the seat and i / 2 the card's rank in that hand, so
        // i = 7 makes "b3", held by seat 1.
        for (int i = 0; i < 2 * HAND_SIZE; ++i) {
            const auto card = make<Card>();
            card->initSimpleCard(fmt::format("{}{}", "ab"[i % 2], i / 2), 1, 1, {3, 3, 3, 3}, {0, 0, 0, 0});
            card->holder = i % 2;
            screen->addCardToHand(i % 2, card);
        }
        // The local player begins, whichever seat it has, so a test may act as soon as open()
        // returns.
        turn(seat);
    }

    // Gives the turn to a seat, not to "me" or "the other": after open(8, 1), turn(1) is the local
    // player's. The seat is set before changeTurn() is called, and two seconds pass so that the
    // change has played out when the test goes on.
    void turn(int player) {
        screen->playerTurn = player;
        screen->changeTurn();
        Loop::runFor(2);
    }

    // Works on a closed bag only, as it taps the "closedBag" child. The wait lets the bag open, or
    // its message appear, before the state or the texts are read.
    void tapBag() {
        test::Toolkit::tap(screen->bag()->childByName("closedBag"));
        Loop::runFor(0.8);
    }

    /// Every text shown in the bag, its pop included.
    std::vector<std::string> bagTexts() const { return textsIn(*screen->bag()); }

    // Gathers the captions from the top down, a node's own before its children's. A hidden node is
    // skipped with all that lies beneath it, so an empty result means that nothing can be read
    // there, which is how the mask tests tell that values are hidden.
    static std::vector<std::string> textsIn(Node& root) {
        std::vector<std::string> texts;
        // A std::function, since a lambda held by auto could not call itself by name.
        const std::function<void(Node&)> collect = [&](Node& node) {
            if (!node.visible())
                return;
            for (const auto& caption : play::textsOf(node))
                texts.push_back(caption.text);
            if (const auto* container = dynamic_cast<Container*>(&node))
                for (const auto& child : container->children())
                    collect(*child);
        };
        collect(root);
        return texts;
    }

    // Runs before the members are destroyed, so the toolkit is still there to hand over the
    // problems it gathered.
    ~Screen() override { toolkit.takeProblems(); }

    // Declared first, so it is built before the references below and destroyed after them.
    test::Toolkit toolkit;
    Ref<GameScreen> screen;
    // Null unless a test fills it before open().
    Ref<BossVO> bossInfos;
    // The moves asked for, oldest first. An entry here does not put the card on the board; that
    // takes a call to addCardToBoard.
    std::vector<CardPlacement> placed;
    std::vector<int> used;
};

// At boss 3 and in the opponent's turn, both reasons to stay shut hold at once, and the turn is
// the one given. Once the turn is the player's, the boss still to be reached is what remains.
TEST_F(Screen, TheBagSaysWhyItStaysShutInOrderOfPrecedence) {
    open(3);
    turn(1);
    tapBag();
    EXPECT_THAT(bagTexts(), Contains("Wait for your turn to open the bag."));
    turn(0);
    tapBag();
    EXPECT_THAT(bagTexts(), Contains("Bonuses unlock once you reach boss 7 on the map."));
    EXPECT_EQ(screen->bag()->state(), Bag::CLOSED);
    // The second message, come while the first was shown, still goes by itself.
    Loop::runFor(3);
    EXPECT_THAT(bagTexts(), testing::IsEmpty());
}

// Choosing a bonus closes the bag and only arms it; the event goes out when a target is tapped,
// which also sets the selection back to -1. The bag then refuses to open until another turn
// begins.
TEST_F(Screen, ABonusIsAimedThenUsedOncePerTurn) {
    open(8);
    tapBag();
    ASSERT_EQ(screen->bag()->state(), Bag::OPEN);
    test::Toolkit::tap(screen->bag()->childByName("bonusFOG"));
    Loop::runFor(0.6);
    EXPECT_EQ(screen->selectedBonus(), BonusVo::MASK);
    EXPECT_EQ(screen->bag()->state(), Bag::CLOSED);
    test::Toolkit::tap(screen->playerHand()->cards().front());
    EXPECT_EQ(used, std::vector{BonusVo::MASK});
    EXPECT_EQ(screen->selectedBonus(), -1);
    tapBag();
    EXPECT_THAT(bagTexts(), Contains("One bonus a turn! Keep the rest for later."));
    // The turn goes to the opponent and back, as in play, and that lifts the limit.
    turn(1);
    turn(0);
    tapBag();
    EXPECT_EQ(screen->bag()->state(), Bag::OPEN);
}

// An injection takes an own card. A lock refuses that card and takes one of the opponent's; a trap
// refuses occupied cell 4 and takes free cell 0.
TEST_F(Screen, EachBonusIsAimedAtItsOwnKindOfTarget) {
    struct Case {
        const char* bubble;
        int id;
    };
    for (const auto& [bubble, id] : {Case{"bonusMAGICCHEESE", BonusVo::INJECTION}, Case{"bonusTAZER", BonusVo::LOCK},
                                     Case{"bonusRATRACE", BonusVo::TRAP}}) {
        // open() adds a new screen and does not remove the former one, so a later pass has to
        // destroy it first.
        if (screen)
            screen->destroy();
        used.clear();
        open(8);
        // Occupies cell 4, which the trap will be tried on first.
        screen->addCardToBoard(false, "a0", 4, 0);
        Loop::runFor(4);
        tapBag();
        test::Toolkit::tap(screen->bag()->childByName(bubble));
        Loop::runFor(0.6);
        ASSERT_EQ(screen->selectedBonus(), id) << bubble;
        // An own card does not take a lock, nor an occupied cell a trap.
        test::Toolkit::tap(id == BonusVo::TRAP ? Ref<Node>(screen->board()->getBoxByID(4))
                                               : Ref<Node>(screen->playerHand()->cards().front()));
        // The injection was spent by the first tap. The two others must have sent nothing and
        // still be armed, or the second tap would have no bonus to aim.
        if (id != BonusVo::INJECTION) {
            EXPECT_TRUE(used.empty()) << bubble;
            test::Toolkit::tap(id == BonusVo::TRAP ? Ref<Node>(screen->board()->getBoxByID(0))
                                                   : Ref<Node>(screen->opponentHand()->cards().front()));
        }
        EXPECT_EQ(used, std::vector{id}) << bubble;
        EXPECT_EQ(screen->selectedBonus(), -1) << bubble;
    }
}

// From the second seat too, each echo marks the cards of the player that it names: the player's own, or the
// opponent's.
TEST_F(Screen, EachBonusMarksTheCardsOfThePlayerItNamesFromEitherSeat) {
    open(8, 1);
    // Looks the card up in the hand at each call. With seat 1 local, own(2) is "b2" and other(2)
    // is "a2".
    const auto own = [this](std::size_t i) { return screen->playerHand()->cards()[i]; };
    const auto other = [this](std::size_t i) { return screen->opponentHand()->cards()[i]; };
    ASSERT_EQ(own(0)->uid(), "b0");
    ASSERT_EQ(other(0)->uid(), "a0");

    // The last argument is the seat that holds the card: 1 for the player's own "b1", 0 for the
    // opponent's "a1". A mix-up of seat and side would pass from seat 0 and fail here.
    screen->injectCard(own(1)->card(), 1);
    screen->injectCard(other(1)->card(), 0);
    screen->lockCard("b2", 1);
    screen->lockCard("a2", 0);
    EXPECT_TRUE(own(1)->hasBonus(BonusVo::INJECTION) && other(1)->hasBonus(BonusVo::INJECTION));
    EXPECT_TRUE(own(2)->hasBonus(BonusVo::LOCK) && other(2)->hasBonus(BonusVo::LOCK));
    screen->removeLockCard("a2", 0);
    EXPECT_TRUE(own(2)->hasBonus(BonusVo::LOCK));
    EXPECT_FALSE(other(2)->hasBonus(BonusVo::LOCK));

    // Masking the player's own seat marks its cards but must leave the opponent's legible; masking
    // seat 0 then takes the opponent's texts away.
    screen->maskCard(1);
    EXPECT_TRUE(own(0)->hasBonus(BonusVo::MASK));
    EXPECT_FALSE(textsIn(*other(0)).empty());
    screen->maskCard(0);
    EXPECT_TRUE(textsIn(*other(0)).empty());
    // Lifting the player's mask must not lift the opponent's, as the two are kept apart by seat.
    screen->removeMaskCard(1);
    EXPECT_FALSE(own(0)->hasBonus(BonusVo::MASK));
    EXPECT_TRUE(textsIn(*other(0)).empty());
}

TEST_F(Screen, TheOpponentsMaskHidesOnlyTheValuesStillInItsHand) {
    open(8);
    screen->addCardToBoard(false, "b0", 4, 1);
    Loop::runFor(4);
    // Looked up once the card has had time to reach its cell. This local name hides the fixture's
    // list of moves.
    const auto placed = UtilsDisplayGpu::findChild<UICard>(screen->board()->getBoxByID(4), "card");
    const auto held = screen->opponentHand()->cards().front();
    screen->maskCard(1);
    EXPECT_TRUE(textsIn(*held).empty());
    EXPECT_FALSE(textsIn(*placed).empty());
    screen->removeMaskCard(1);
    EXPECT_FALSE(textsIn(*held).empty());
    EXPECT_FALSE(textsIn(*placed).empty());
}

TEST_F(Screen, AGuidedStepTakesOnlyTheForcedCardOnTheForcedCell) {
    open(8);
    screen->setTutoMode(0);
    // The hand is switched off as a whole, then the one forced card is switched on and cell 4 is
    // named as its target.
    screen->activeCards(false, 0);
    const auto forced = screen->playerHand()->cards().front();
    screen->activeCardIdFTU(true, forced->cid(), 0);
    screen->activeBox(4);
    // The veil darkens the rest of the screen, beneath the board and the hands, so the forced cell and card show.
    for (const auto& lifted : {screen->board()->ui, screen->playerHand()->ui, screen->opponentHand()->ui})
        EXPECT_GT(screen->childIndex(lifted), screen->childIndex(screen->veil()));
    // Another card cannot even be selected, whereas the forced card can, and a tap on the wrong
    // cell neither sends a move nor drops that selection.
    test::Toolkit::tap(screen->playerHand()->cards()[3]);
    EXPECT_FALSE(screen->playerHand()->selectedCard());
    test::Toolkit::tap(forced);
    test::Toolkit::tap(screen->board()->getBoxByID(5));
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(screen->playerHand()->selectedCard(), forced);

    // A drop anywhere inside the forced cell goes to that cell, even with dragging off.
    const Rect cell = screen->board()->boxRect(4);
    // The finger rests 0.3 seconds before it moves, as in the other drags here. It is released 10
    // units in from the cell's corner, well away from the centre.
    Display::touches().press(forced->stageBounds().center());
    Loop::runFor(0.3);
    Display::touches().move({cell.x + 10, cell.y + 10});
    Display::touches().release({cell.x + 10, cell.y + 10});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].pos, 4);
    EXPECT_EQ(placed[0].idCard, forced->uid());
}

// The first tap selects a card and the second names its cell. The screen then takes no touches
// until the move is settled, here by cancelAddCardToBoard.
TEST_F(Screen, TwoTapsPlaceACardInFreePlayWithoutAForcedOne) {
    open(8);
    screen->setTutoMode(1);
    const auto card = screen->playerHand()->cards()[1];
    test::Toolkit::tap(card);
    ASSERT_EQ(screen->playerHand()->selectedCard(), card);
    test::Toolkit::tap(screen->board()->getBoxByID(4));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].idCard, card->uid());
    EXPECT_EQ(placed[0].pos, 4);
    EXPECT_FALSE(screen->touchable());
    screen->cancelAddCardToBoard();
    EXPECT_TRUE(screen->touchable());
}

/// The faded copies of a dragged card that stand on the board.
int fadedCopies(Node& root) {
    int count = 0;
    const std::function<void(Node&)> visit = [&](Node& node) {
        // A copy is told by being a picture without a name and partly transparent: solid pictures,
        // at alpha 1, and unseen ones, at 0, do not count.
        if (dynamic_cast<Image*>(&node) && node.alpha() > 0 && node.alpha() < 1 && node.name().empty())
            ++count;
        if (const auto* container = dynamic_cast<Container*>(&node))
            for (const auto& child : container->children())
                visit(*child);
    };
    visit(root);
    return count;
}

// A drag whose finger lifts off the board without a move there, or that the turn cuts short, takes its faded copy
// away; the card goes home and the next drag is taken.
TEST_F(Screen, ADragThatIsNotDroppedLeavesNoFadedCopy) {
    for (const bool turnPasses : {false, true}) {
        if (screen)
            screen->destroy();
        open(8);
        const auto card = screen->playerHand()->cards().front();
        // Both points are taken before the drag, since the card's own bounds change while it
        // follows the finger.
        const Point home = card->stageBounds().center();
        const Point free = screen->board()->boxRect(4).center();
        Display::touches().press(home);
        Loop::runFor(0.3);
        Display::touches().move(free);
        ASSERT_EQ(fadedCopies(*screen->board()->ui), 1);
        // The turn passes while the finger is still down, so the copy has to go without waiting
        // for a drop.
        if (turnPasses)
            turn(1);
        Display::touches().release(home);
        Loop::runFor(0.6);
        EXPECT_EQ(fadedCopies(*screen->board()->ui), 0) << turnPasses;
        EXPECT_EQ(card->stageBounds().center(), home) << turnPasses;
        EXPECT_TRUE(placed.empty()) << turnPasses;
        // Gives the turn back after the pass that took it away; in the other pass it only begins
        // the player's turn again.
        turn(0);
        Display::touches().press(home);
        Loop::runFor(0.3);
        Display::touches().move(free);
        Display::touches().release(free);
        ASSERT_EQ(placed.size(), 1u) << turnPasses;
        EXPECT_EQ(fadedCopies(*screen->board()->ui), 0) << turnPasses;
        // The list is shared by both passes, and the second expects it empty after its abandoned
        // drag.
        placed.clear();
    }
}

// Once the player's card is on the board, the turn is spent, though the server names the next one only when both
// boards have shown the move: neither a drag nor two taps send a second card before then.
TEST_F(Screen, APlacedCardSpendsTheTurnUntilTheNextOneBegins) {
    open(8);
    // A full drag to a cell's centre. The wait at the end leaves a refused card the time to fly
    // home.
    const auto drop = [&](int index, int cell) {
        const Point from = screen->playerHand()->cards()[index]->stageBounds().center();
        Display::touches().press(from);
        Loop::runFor(0.3);
        Display::touches().move(screen->board()->boxRect(cell).center());
        Display::touches().release(screen->board()->boxRect(cell).center());
        Loop::runFor(0.6);
    };
    drop(0, 4);
    ASSERT_EQ(placed.size(), 1u);
    // Plays the server's echo of the move, without which the card would be asked for but not laid.
    screen->addCardToBoard(false, placed[0].idCard, 4, 0);
    Loop::runFor(2);
    // The screen takes touches again, so what refuses the next moves is the spent turn and not a
    // blocked screen.
    ASSERT_TRUE(screen->touchable());
    const Point home = screen->playerHand()->cards()[0]->stageBounds().center();
    drop(0, 5);
    EXPECT_EQ(screen->playerHand()->cards()[0]->stageBounds().center(), home);
    test::Toolkit::tap(screen->playerHand()->cards()[1]);
    test::Toolkit::tap(screen->board()->getBoxByID(6));
    EXPECT_EQ(placed.size(), 1u);

    turn(1);
    turn(0);
    drop(0, 5);
    EXPECT_EQ(placed.size(), 2u);
}

// The score comes right after the placement but waits for it: half a second in, the HUD still
// shows the opening 5, and at two seconds the new 6. TURN_READY goes out once in that time.
TEST_F(Screen, TheScoreChangesOnlyOnceTheBoardHasShownThePlacement) {
    open(8);
    int ready = 0;
    screen->addEvent(GameScreen::TURN_READY, [&] { ++ready; });
    screen->addCardToBoard(false, "b0", 4, 1);
    screen->saveScore(4, 6);
    Loop::runFor(0.5);
    EXPECT_FALSE(screen->touchable());
    EXPECT_THAT(textsIn(*screen->hud()), Contains("5"));
    Loop::runFor(1.5);
    EXPECT_TRUE(screen->touchable());
    EXPECT_EQ(ready, 1);
    EXPECT_THAT(textsIn(*screen->hud()), Contains("6"));
    // Here the score comes before the placement, and is shown after it all the same. A score of 0
    // to 0 reads as 5 again.
    screen->saveScore(0, 0);
    screen->addCardToBoard(false, "b1", 5, 1);
    Loop::runFor(2);
    EXPECT_THAT(textsIn(*screen->hud()), Contains("5"));
}

TEST_F(Screen, ABossDuelShowsItsConditionAndEndsOnItsBanner) {
    // A static that outlives the test: it is set before open() so that the screen is built for a
    // boss, and cleared at the end so that later tests are not.
    Datas::DUEL_TYPE = Datas::GAME_TYPE_BOSS;
    bossInfos = make<BossVO>();
    bossInfos->objectif = "Win with six cards.";
    bossInfos->victoryType = "SCORE";
    open(8);
    const auto goal = UtilsDisplayGpu::findChild<Sprite>(screen, "UIBoardGoal");
    ASSERT_TRUE(goal);
    const double closed = goal->x();
    // The arrow is the panel's second child, so this depends on the order in which the panel adds
    // its parts.
    const auto arrow = goal->childAt(1);
    const double pointing = arrow->rotation();
    test::Toolkit::tap(arrow);
    Loop::runFor(0.6);
    EXPECT_LT(goal->x(), closed);
    // Half a turn either way will do, hence the absolute value.
    EXPECT_NEAR(std::abs(arrow->rotation() - pointing), std::numbers::pi, 1e-9);
    test::Toolkit::tap(arrow);
    Loop::runFor(0.6);
    EXPECT_EQ(goal->x(), closed);

    int ended = 0;
    screen->addEvent(GameScreen::END_GAME_ANIM, [&] { ++ended; });
    screen->startEndGameAnimation({.win = false, .goal = 1});
    // Brackets the end of the animation: nothing at 3.7 seconds, the event once by 4.1.
    Loop::runFor(3.7);
    EXPECT_EQ(ended, 0);
    Loop::runFor(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(textsIn(*screen), Contains("So close!"));
    Datas::DUEL_TYPE.clear();
}

} // namespace
} // namespace game
