/*
 * Tests the board of a duel: placing cards, updating them one after another, degradation
 * animations, traps and picking a card from the hand. The fixture builds a board with its atlases
 * and notes the time of each TURN_READY event. Tests queue placements and updates without waiting,
 * advance the loop, then check the times and the state of the cards. Changes are passed as altered
 * copies, so a card on the board shows when its own turn in the queue has come. The last tests
 * drive the degradation clip and the player's hand without the board.
 */
#include "platform/data/Archive.h"
#include "platform/display/TextureAtlas.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIDegradation.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "tests/support/Toolkit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A board on the stage with the duel's atlases, and cards whose values are all 3.
struct Board : testing::Test {
    // The atlas descriptions are added before the atlases are requested, so that they are known
    // when the textures load.
    Board() {
        const auto descriptions =
            Archive::read(Folders::content() / ("textures/" + DisplayScale::textureType) / "textures_xml.bin");
        for (const char* atlas : {"animDegrad_virus", "animDegrad_mecha", "animDegrad_radioactif"})
            GpuAssets::addXML(atlas, descriptions->xml(std::string(atlas) + ".xml"));
        for (const char* atlas : {"game", "animDegrad_virus", "animDegrad_mecha", "animDegrad_radioactif"})
            GpuAssets::getTextureAtlasAsync(atlas, {});
        Loop::runFor(0);
        board = make<UIBoard>(addSprite(toolkit.screens), 3, 0, 1);
        board->addEvent(UIBoard::TURN_READY, [this] { readyAt.push_back(WallClock::uptime()); });
        // The widget itself is not used. Making it gives the board its card size before a test
        // places anything.
        card("first", 0);
    }

    /// The rats and the sounds of this small world are not there.
    ~Board() override { toolkit.takeProblems(); }

    // Holder 0 is the local player and 1 the opponent. Every call also sets the board's card size
    // again from the new card's face.
    Ref<UICard> card(const std::string& id, int holder, SideNumbers elements = {0, 0, 0, 0}) {
        const auto data = make<Card>();
        data->initSimpleCard(id, 1, 1, {3, 3, 3, 3}, elements);
        data->holder = holder;
        const auto widget = addAt(toolkit.screens, make<UICard>(data, 0), 300, 300);
        board->defineCardSize(widget->face().width);
        return widget;
    }

    // Builds the card data an update should lead to. It works on a clone, because changing the
    // widget's own card would make the new holder or values visible before the board has played
    // the update. The elements are copied over from the original, since replacing the side list
    // sets values and elements together.
    Ref<Card> changed(const Ref<UICard>& widget, int holder, SideNumbers values = {3, 3, 3, 3}) {
        const auto data = widget->card()->clone();
        data->holder = holder;
        SideNumbers elements{};
        for (int side = 0; side < 4; ++side)
            elements[static_cast<std::size_t>(side)] = widget->card()->getElement(side);
        data->setTabSideCard(makeSideList(values, elements));
        return data;
    }

    // Declared before the board, so it is destroyed after it and the stage outlives what stands on
    // it.
    test::Toolkit toolkit;
    Ref<UIBoard> board;
    std::vector<double> readyAt;
};

TEST_F(Board, APlacementIsReportedOnceItsCardHasLandedAndPaused) {
    struct Case {
        int player;
        double seconds;
    };
    // A dragged local card is set down at once; the opponent's flies for a second.
    for (const auto& [player, seconds] : {Case{0, 1.2}, Case{1, 1.2}}) {
        // The board is kept from one case to the next, so the noted times are cleared and each
        // case uses its own cell.
        readyAt.clear();
        const double start = WallClock::uptime();
        board->addCard(false, card(player == 0 ? "own" : "other", player), player == 0 ? 0 : 1, player, 800);
        // The event must be missing at 1.1 seconds and present once at 1.3, which catches both an
        // early and a repeated report.
        Loop::runFor(seconds - 0.1);
        EXPECT_TRUE(readyAt.empty()) << player;
        Loop::runFor(0.2);
        ASSERT_EQ(readyAt.size(), 1u) << player;
        EXPECT_NEAR(readyAt[0] - start, seconds, 0.05) << player;
    }
}

TEST_F(Board, UpdatesPlayOneAtATimeAndOneForACardOffTheBoardIsSkipped) {
    const auto own = card("own", 0);
    const auto other = card("other", 1);
    board->addCard(false, other, 4, 1, 800);
    // Requested while the card is still on its way, so it has to wait for the landing.
    board->updateCard(false, changed(other, 0), 4, -1);
    const auto stranger = make<Card>();
    stranger->initSimpleCard("nowhere", 1, 1, {1, 1, 1, 1}, {0, 0, 0, 0});
    // This card was never placed. Its update must be passed over without stopping the ones queued
    // behind it.
    board->updateCard(false, stranger, 7, -1);
    // This update is requested before its card is added, yet the card must end with holder 1:
    // whether it is on the board is judged when the update's turn comes.
    board->updateCard(false, changed(own, 1), 0, -1);
    board->addCard(false, own, 0, 0);
    Loop::runFor(1.5);
    EXPECT_TRUE(board->playing());
    Loop::runFor(6);
    // Two placements and three updates give a single TURN_READY, sent when the whole queue has
    // been played.
    EXPECT_EQ(readyAt.size(), 1u);
    EXPECT_FALSE(board->playing());
    EXPECT_EQ(other->holder, 0);
    EXPECT_EQ(own->holder, 1);
}

TEST_F(Board, ADegradationFacesTheEnemyCardOrIsShownWithoutAnimation) {
    struct Case {
        int slotUpdate;
        int slotEnemy;
        int direction;
    };
    // On a board three cells wide the result follows from the enemy index minus the updated one:
    // +1 gives 3, -1 gives 1, +3 gives 0 and -3 gives 2. A difference of 8, from 0 to 8, gives 4.
    for (const auto& [update, enemy, direction] :
         {Case{4, 5, 3}, Case{4, 3, 1}, Case{4, 7, 0}, Case{4, 1, 2}, Case{2, 3, 3}, Case{0, 8, 4}})
        EXPECT_EQ(degradationDirection(update, enemy, 3), direction) << update << " " << enemy;

    // A neutral side and an enemy cell off the board both leave the card to show its values at once.
    const auto target = card("target", 1);
    board->addCard(false, target, 4, 1, 800);
    board->updateCard(false, changed(target, 1, {2, 2, 2, 2}), 4, 5);
    board->updateCard(false, changed(target, 1, {1, 1, 1, 1}), 4, 12);
    Loop::runFor(8);
    EXPECT_EQ(readyAt.size(), 1u);
    // The updates led to 2 and then to 1, so ending at 1 shows that both were applied in order.
    EXPECT_EQ(valuesOf(*target->tabSideCard()), (SideNumbers{1, 1, 1, 1}));

    // A virus side facing the enemy plays the mechanic animation, which lets the card show its values part way.
    const auto virus = card("virus", 1, {1, 1, 1, 1});
    board->addCard(false, virus, 0, 1, 800);
    board->updateCard(false, changed(virus, 1, {2, 2, 2, 2}), 0, 1);
    // The card lands and pauses for about 1.2 seconds, so at 1.5 the animation has begun but has
    // not reached the point where the values change.
    Loop::runFor(1.5);
    EXPECT_EQ(valuesOf(*virus->tabSideCard()), (SideNumbers{3, 3, 3, 3}));
    Loop::runFor(6);
    // The first batch gave one event and this one adds a second.
    EXPECT_EQ(readyAt.size(), 2u);
    EXPECT_EQ(valuesOf(*virus->tabSideCard()), (SideNumbers{2, 2, 2, 2}));
}

TEST_F(Board, TouchingAHandCardMarksOnlyTheOpponentsCardsItCouldDegrade) {
    const auto virus = card("virus", 1, {1, 1, 1, 1});
    const auto radioactive = card("radioactive", 1, {3, 3, 3, 3});
    const auto mine = card("mine", 0, {1, 1, 1, 1});
    board->addCard(false, virus, 0, 1, 800);
    board->addCard(false, radioactive, 8, 1, 800);
    board->addCard(false, mine, 4, 0);
    // Long enough for all three placements, which are played in turn, to be finished before the
    // marks are asked for.
    Loop::runFor(10);
    const auto mechanic = card("mechanic", 0, {2, 2, 2, 2});
    board->seeDegradFeedback(mechanic);
    // The mechanic card marks the virus card. The radioactive card is the opponent's too but is
    // not marked, and the last one has virus sides but belongs to the player.
    EXPECT_TRUE(virus->childByName("degradeBubble"));
    EXPECT_FALSE(radioactive->childByName("degradeBubble"));
    EXPECT_FALSE(mine->childByName("degradeBubble"));
    // With noDegrad set, touching another card leaves the mark already shown in place.
    board->noDegrad = true;
    board->seeDegradFeedback(card("radioactive2", 0, {3, 3, 3, 3}));
    EXPECT_TRUE(virus->childByName("degradeBubble"));
}

TEST_F(Board, TrapsStayUnderACardAndGoOnlyWithTheirCell) {
    board->addTrap(2, 0x10BF15);
    // A second trap on the same cell does not stack: the one removal at the end clears the cell.
    board->addTrap(2, 0x10BF15);
    EXPECT_TRUE(board->isBoxTrapped(2));
    // A trap is removed through the id of the card on its cell, so an id that is not on the board
    // changes nothing.
    board->removeTrap("nobody");
    EXPECT_TRUE(board->isBoxTrapped(2));
    const auto caught = card("caught", 1);
    board->addCard(false, caught, 2, 1, 800);
    // The loop has not run since addCard(), so the card's cell must be known before the card has
    // landed.
    board->removeTrap("caught");
    EXPECT_FALSE(board->isBoxTrapped(2));
}

/// Notes when the hooks of a degradation run, over a clip of twenty frames at 18 a second.
struct TimedDegradation : UIDegradation {
    TimedDegradation(Ref<Sprite> container, double ratio)
        : UIDegradation(std::move(container), "testClip", 1, 100, 18, ratio) {}
    void onDegrade() override { degradedAt = WallClock::uptime(); }
    void onFinish() override {
        finishedAt = WallClock::uptime();
        ++finished;
    }
    // Stays at -1 if the hook never runs, which makes the comparison of times fail.
    double degradedAt = -1;
    double finishedAt = -1;
    int finished = 0;
};

TEST_F(Board, ADegradationDegradesAtItsShareOfTheFramesAndFinishesOnce) {
    // The pictures do not matter here, so all regions share one loaded texture. Only the number of
    // frames counts.
    const auto atlas = make<TextureAtlas>(GpuAssets::getTexture("board_1_1"));
    // Two digits keep the names in frame order when they are sorted: animationMC02 comes before
    // animationMC10.
    for (int frame = 0; frame < 20; ++frame)
        atlas->addRegion(fmt::format("animationMC{:02}", frame), {0, 0, 10, 10});
    GpuAssets::addTextureAtlas("testClip", atlas);
    struct Case {
        double ratio;
        int frame;
    };
    // A ratio that the frames never reach degrades at the end, just before the finish.
    for (const auto& [ratio, frame] : {Case{0.7, 14}, Case{0.5, 10}, Case{0.8, 16}, Case{1, 20}}) {
        const auto animation = make<TimedDegradation>(addSprite(toolkit.screens), ratio);
        const double start = WallClock::uptime();
        animation->start();
        // A second start must neither restart the clip nor make it finish twice.
        animation->start();
        Loop::runFor(2);
        EXPECT_EQ(animation->finished, 1) << ratio;
        // With ratio 0.7, 20 frames give frame 14, due after 14 / 18 = 0.78 seconds. The tolerance
        // of 0.04 is smaller than one frame, about 0.056, so being one frame off fails.
        EXPECT_NEAR(animation->degradedAt - start, frame / 18.0, 0.04) << ratio;
        EXPECT_LE(animation->degradedAt, animation->finishedAt) << ratio;
        animation->destroy();
        animation->destroy();
    }
}

TEST_F(Board, AQuickTapPicksAHandCardAndALongerTouchSendsItBack) {
    struct Case {
        double seconds;
        bool picked;
    };
    // The limit for a tap lies between 0.15 and 0.2 seconds of touch.
    for (const auto& [seconds, picked] : {Case{0.15, true}, Case{0.2, false}}) {
        const auto hand = make<UIPlayerHand>(addSprite(toolkit.screens), 0);
        std::vector<Ref<UICard>> cards;
        for (const char* id : {"h0", "h1"}) {
            cards.push_back(card(id, 0));
            hand->uiContainer()->addChild(cards.back());
        }
        hand->setCards(cards);
        // Answers that the card was not dropped on the board, so the hand has to take it back.
        hand->addEvent(UIPlayerHand::IS_ON_BOARD, [](Point, const Callback<bool>& answer) { answer(false); });
        hand->enableDrag();
        const Point rest = cards[1]->position();
        test::Toolkit::press(cards[1]);
        Loop::runFor(seconds);
        test::Toolkit::release(cards[1]);
        EXPECT_EQ(hand->selectedCard() == cards[1], picked) << seconds;
        // Gives the card time to return. In both cases it must end exactly where it was before the
        // touch, picked or not.
        Loop::runFor(0.6);
        EXPECT_EQ(cards[1]->position(), rest) << seconds;
        hand->destroy();
    }
}

} // namespace
} // namespace game
