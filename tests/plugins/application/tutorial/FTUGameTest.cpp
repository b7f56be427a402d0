/*
 * Runs the scripted tutorial duels, where small XML blocks tell the game what to deal, play,
 * change or conclude. INIT and NEXT events carry the blocks, card placements come as events too,
 * and the game answers by changing its model and raising board events that the fixture collects.
 * Cards are dealt as copies of the catalogue's definitions, so several tests check that the
 * definitions stay as they were. A duel has to be set up before any move or ending is sent.
 */
#include "platform/time/Loop.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "tests/plugins/application/GameTest.h"

namespace game {
namespace {

/// Card 1 is a virus card of 5 on every side, 2 a radioactive one of 5, 3 neutral of 2, 4 neutral of 9.
constexpr std::string_view CATALOGUE = R"(<c>
    <card id="1" e="-1"><ug><sC id="0" va="5" el="1"/><sC id="1" va="5" el="1"/><sC id="2" va="5" el="1"/>
        <sC id="3" va="5" el="1"/></ug></card>
    <card id="2" e="-1"><ug><sC id="0" va="5" el="3"/><sC id="1" va="5" el="3"/><sC id="2" va="5" el="3"/>
        <sC id="3" va="5" el="3"/></ug></card>
    <card id="3" e="-1"><ug><sC id="0" va="2"/><sC id="1" va="2"/><sC id="2" va="2"/><sC id="3" va="2"/></ug></card>
    <card id="4" e="-1"><ug><sC id="0" va="9"/><sC id="1" va="9"/><sC id="2" va="9"/><sC id="3" va="9"/></ug></card>
</c>)";

// The parse result is dereferenced unchecked, so the children passed in must be well-formed.
Xml code(std::string_view type, std::string_view children = {}) {
    return *Xml::parse("<code type=\"" + std::string(type) + "\">" + std::string(children) + "</code>");
}

struct FTUGame : GameTest {
    FTUGame() {
        // The definitions must be loaded before a duel is set up, since the script names its cards
        // by catalogue id.
        model<ModelData>().cards = CardDefinitions(*Xml::parse(CATALOGUE));
        context->eventDispatcher().addEventListener(GameLBEvent::CARD_ADD,
                                                    [&](const CardPlacement& added) { adds.push_back(added); });
        context->eventDispatcher().addEventListener(GameLBEvent::UPDATE_BOARD_CARD,
                                                    [&](const BoardCardUpdate& update) { updates.push_back(update); });
    }

    /// The player holds 1, 3, 4, 3, 4 and the opponent 2, 3, 2, 3, 3.
    void setUp(std::string_view type = "game1_initCard", std::string_view extra = {}) {
        raise(TutorialEvent::INIT_FTU_GAME,
              code(type, std::string(R"(<playerCards><card>1</card><card>3</card><card>4</card></playerCards>
                  <opponentCards><card>2</card><card>3</card></opponentCards>
                  <opponent><firstname>Zuvo</firstname><picture>zuvo.png</picture><rank>3</rank></opponent>)") +
                             std::string(extra)));
        raise(TutorialEvent::INIT_FTU_GAME, code("game1_startGame"));
    }

    /// Nine cards on the board, and none left in the hands.
    void endWith(int held, std::string_view type) {
        game.initGame();
        game.initializeBoard();
        for (int cell = 0; cell < 9; ++cell) {
            const Ref<Card> card = make<Card>();
            card->id = "c" + std::to_string(cell);
            game.addCardToPlayer(card, cell < held ? 0 : 1);
            game.placeCard(card, cell);
        }
        // The amounts differ, 30 for winning and 10 for losing, so the result shows which one was
        // paid.
        raise(TutorialEvent::NEXT_FTU_GAME, code(type, "<win>30</win><lose>10</lose>"));
    }

    ModelGame& game = model<ModelGame>();
    std::vector<CardPlacement> adds;
    std::vector<BoardCardUpdate> updates;
};

TEST_F(FTUGame, TheFirstDuelDealsCopiesNamedByPlayerAndAdvances) {
    overhear(RoomEvent::ROOM_READY, TutorialEvent::NEXT_TUTORIAL, GameLBEvent::GAME_START, TutorialEvent::GAME_FTU);
    setUp();
    EXPECT_EQ(heard, (std::vector<std::string>{"roomReady", "nextTutorial", "gameStart", "gameFTU"}));
    EXPECT_EQ(game.vsType, ModelGame::VS_FTU);
    EXPECT_EQ(game.getOpponent()->firstname, "Zuvo");
    EXPECT_EQ(game.getOpponent()->picture, "zuvo.png");
    // A dealt card is named by its catalogue id followed by its player: "10" is card 1 of player 0
    // and "21" is card 2 of player 1.
    ASSERT_NE(game.getCardFromPlayer("10", 0), nullptr);
    EXPECT_NE(game.getCardFromPlayer("21", 1), nullptr);
    // The pointers must differ, since a duel may alter its cards and the definition serves later
    // duels.
    EXPECT_NE(game.getCardFromPlayer("10", 0), model<ModelData>().cards.find(1));

    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 0, .idCard = "10", .pos = 4});
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].idCard, "10");
    EXPECT_TRUE(adds[0].ftu);
    // Player 1 does not hold card "10", so the request is ignored and no second card is added.
    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 1, .idCard = "10", .pos = 5});
    EXPECT_EQ(adds.size(), 1u);
}

TEST_F(FTUGame, AnElementDegradesEvenWhenTheValueLosesAndBothTakeTheCard) {
    setUp();
    const Ref<Card> radioactive = game.getCardFromPlayer("21", 1);
    game.placeCard(radioactive, 1);
    // A neutral card of 2 beside a value of 5 changes nothing, so no update is sent.
    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 0, .idCard = "30", .pos = 0});
    EXPECT_TRUE(updates.empty());

    // In rows of three, cell 4 lies just below cell 1, so the virus card meets side 2 of the
    // radioactive one. That side falls from 5 to 4 and the card passes to player 0.
    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 0, .idCard = "10", .pos = 4});
    ASSERT_EQ(updates.size(), 1u);
    // The update names the attacker's cell in slotEnemy and the taken card's cell in pos.
    EXPECT_EQ(updates[0].slotEnemy, 4);
    EXPECT_EQ(updates[0].pos, 1);
    EXPECT_EQ(radioactive->getValue(2), 4);
    EXPECT_EQ(radioactive->holder, 0);
    // Only the dealt copy was weakened; the catalogue still says 5.
    EXPECT_EQ(model<ModelData>().cards.find(2)->getValue(2), 5);
}

TEST_F(FTUGame, ForcedMovesMarkTheCardAndTheOpponentThinksBeforeItsCard) {
    setUp();
    overhear(TutorialEvent::ACTIVE_CARD, TutorialEvent::ACTIVE_BOX);
    // The script gives the catalogue id 4, which becomes the player's card "40". The card is
    // already in cell 2 once the move is marked, and placing it there must still be accepted.
    raise(TutorialEvent::INIT_FTU_GAME, code("game1_play", "<player>0</player><card>4</card><box>2</box>"));
    EXPECT_EQ(heard, (std::vector<std::string>{"activeCard", "activeBox"}));
    EXPECT_EQ(game.getCard(2), game.getCardFromPlayer("40", 0));
    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 0, .idCard = "40", .pos = 2});
    EXPECT_EQ(adds.size(), 1u);

    // The opponent's card is not played at once. There is still none after 0.9 seconds, and
    // exactly one after 2.1 in all.
    raise(TutorialEvent::NEXT_FTU_GAME, code("game2_next", "<player>1</player>"));
    EXPECT_EQ(adds.size(), 1u);
    Loop::runFor(0.9);
    EXPECT_EQ(adds.size(), 1u);
    Loop::runFor(1.2);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1].player, 1);
}

TEST_F(FTUGame, AChangeBlockRewritesCardsUntilOneIsMissing) {
    setUp();
    // The card is put on the board first, so that the change reaches one that is in play.
    game.placeCard(game.getCardFromPlayer("21", 1), 3);
    // Three values are given for four sides, and the missing fourth becomes 0. Card 99 does not
    // exist and ends the block, so card 31 behind it is not handled and only one update is sent.
    raise(TutorialEvent::INIT_FTU_GAME, code("game1_play", R"(<player>0</player><change>
        <card id="21" holder="0"><values><v>1</v><v>2</v><v>3</v></values><elements><e>2</e></elements>
            <slotEnemy>4</slotEnemy></card>
        <card id="99" holder="0"/><card id="31" holder="0"/></change>)"));
    const Ref<Card> changed = game.getCard(3);
    EXPECT_EQ(changed->holder, 0);
    EXPECT_EQ(changed->getValue(2), 3);
    EXPECT_EQ(changed->getValue(3), 0);
    EXPECT_EQ(changed->getElement(0), 2);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].slotEnemy, 4);
}

TEST_F(FTUGame, TheCountDecidesTheResultExceptWhenTheLessonMustBeLost) {
    struct Case {
        std::string_view type;
        int held;
        bool win;
        int winner;
        int igc1;
        bool tuto;
    };
    // Six cards of nine win, five are a draw with winner -1, and four lose; a draw is paid like a
    // defeat. In endGame3 even seven cards lose, though the true count is still reported.
    const Case cases[] = {{"endGame2", 6, true, 0, 30, true},
                          {"endGame2", 5, false, -1, 10, true},
                          {"endGame2", 4, false, 1, 10, true},
                          {"endGame3", 7, false, 1, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Each case starts a new duel, so no result or board is carried over from the one before.
        setUp();
        endWith(c.held, c.type);
        ASSERT_TRUE(game.result);
        EXPECT_EQ(game.result->win, c.win);
        EXPECT_EQ(game.result->winner, c.winner);
        EXPECT_EQ(game.result->igc1, c.igc1);
        EXPECT_EQ(game.result->goal, c.win ? 1 : 0);
        EXPECT_EQ(game.result->tuto, c.tuto);
        EXPECT_EQ(game.result->nbWinCards, c.held);
    }
}

TEST_F(FTUGame, TheFirstDuelSendsThePlayerToTheSecondBossWithoutAdvancing) {
    setUp();
    // Listening starts after the setup, because dealing the first duel raises NEXT_TUTORIAL
    // itself.
    overhear(TutorialEvent::NEXT_TUTORIAL);
    endWith(6, "end_game");
    EXPECT_EQ(model<MyUserModel>().myUser->currentBoss, 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(FTUGame, ABossLessonStrengthensTheOpponentsCopiesOnce) {
    // The factor 3 turns 5 into 15. The opponent is dealt card 2 twice, and 45 would mean that the
    // factor had been applied again for the second one.
    setUp("game2_initCard", "<coefOppCards>3</coefOppCards>");
    EXPECT_EQ(game.getCardFromPlayer("21", 1)->getValue(0), 15);
    EXPECT_EQ(model<ModelData>().cards.find(2)->getValue(0), 5);
    // In this lesson the picture's address carries a version parameter, whereas the first duel
    // keeps the plain file name.
    EXPECT_NE(game.getOpponent()->picture.find("?version="), std::string::npos);
}

} // namespace
} // namespace game
