#include "platform/time/Random.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/CardUtils.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

struct DuelFlow : GameTest {
    DuelFlow() { model<CommunicationManager>().authentificated = Authentication::Accepted; }

    template <class Message>
    void receive(const Message& message) {
        FrameReader frames;
        frames.feed(encodeMessage(message));
        model<CommunicationManager>().datasHandler(*frames.next());
    }

    /// Seat 0 holds "a0" to "a4", and seat 1 "b0" to "b4".
    void startDuel() {
        raise(RoomEvent::GET_CURRENT_ROOM, Datas::GAME_TYPE_TOURNAMENT, 0);
        receive(EnterRoomMessage{"room", 2, 0});
        receive(RoomPlayerMessage{.ind = 1, .auid = -3});
        receive(RoomReadyMessage{});
        for (int i = 0; i < 2 * HAND_SIZE; ++i)
            receive(PlayerHandCardMessage{i % 2, fmt::format("{}{}", "ab"[i % 2], i / 2), 1, 1, {3, 3, 3, 0}});
        receive(GameStartMessage{3, 3});
    }

    ModelGame& game = model<ModelGame>();
};

TEST_F(DuelFlow, ADuelIsMirroredOnceHoweverManyCameBefore) {
    PushDataManager::active = true;
    raise(GameLBEvent::GAME_FTU);
    startDuel();
    EXPECT_EQ(game.vsType, ModelGame::VS_IA);
    overhear(GameLBEvent::CARD_ADD, GameLBEvent::UPDATE_SCORE, GameLBEvent::UPDATE_BOARD_CARD, GameLBEvent::GAME_END,
             GameLBEvent::GAME_RESULT);

    receive(CardAddedMessage{1, "b0", 4});
    receive(UpdateCardMessage{0, "b0", {2, 2, 2, 0}, {}, -1});
    EXPECT_EQ(game.getCard(4)->power(), 6);
    receive(GameStopMessage{});
    receive(GameEndMessage{});
    receive(GameResultMessage{.winner = 0, .igc1 = 20, .rank = 12});
    raise(GameLBEvent::ASK_GAME_RESULT);

    EXPECT_THAT(heard, ElementsAre("cardAdd", "updateScore", "updateBoardCard", "gameEnd", "gameResult", "gameResult"));
    EXPECT_EQ(game.result->nbWinCards, 6);
    EXPECT_EQ(model<MyUserModel>().myUser->rank, 12);
    EXPECT_EQ(model<MyUserModel>().myUser->data["lastGameResult"], Value("victory"));
    EXPECT_EQ(PushDataManager::getInstance().getInfo("multiGameConsecutiveWin"), Value(1));
}

TEST_F(DuelFlow, BonusesActOnTheirEchoAndRunOutOnTime) {
    startDuel();
    raise(BonusEvent::USE_INJECTION, 0, "a0");
    EXPECT_EQ(game.getCardFromPlayer("a0", 0)->power(), 9);
    receive(SendInjectionMessage{0, "a0"});
    EXPECT_EQ(game.getCardFromPlayer("a0", 0)->power(), 13);

    receive(SendMaskMessage{0});
    receive(SendLockMessage{0, "b4"});
    receive(SendTrapMessage{0, 0});
    receive(SendTrapMessage{0, 1});
    overhear(BonusEvent::ACTIVE_TRAP, BonusEvent::REMOVE_LOCK, BonusEvent::REMOVE_MASK, GameLBEvent::CARD_ADD);
    receive(CardAddedMessage{0, "a1", 0});
    receive(CardAddedMessage{1, "b0", 1});
    receive(CardAddedMessage{0, "a2", 2});
    EXPECT_THAT(heard, ElementsAre("cardAdd", "activeTrap", "removeLock", "cardAdd", "removeMask", "cardAdd"));
    EXPECT_EQ(game.getCard(1)->power(), 6);
}

TEST_F(DuelFlow, ImpossibleMessagesChangeNothing) {
    startDuel();
    receive(CardAddedMessage{0, "a0", 4});
    overhear(GameLBEvent::CARD_ADD, GameLBEvent::UPDATE_BOARD_CARD, GameLBEvent::CHANGE_PLAYER_TURN);
    receive(CardAddedMessage{1, "b0", 4});
    receive(CardAddedMessage{0, "a0", 5});
    receive(CardAddedMessage{1, "b0", 9});
    receive(CardAddedMessage{2, "b0", 0});
    receive(UpdateCardMessage{0, "b0"});
    receive(UpdateCardMessage{1, "a0", {}, {0, 4, 0, 0}});
    receive(PlayerTurnMessage{-1});
    model<CommunicationManager>().datasHandler({CardAddedMessage::TYPE, {1, 9}});
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(game.turn, 1);
}

TEST_F(DuelFlow, LeavingARoomAllowsTheNextEvenWhenItsEntryComesLate) {
    for (const bool entryFirst : {true, false}) {
        raise(RoomEvent::GET_CURRENT_ROOM, Datas::GAME_TYPE_TOURNAMENT, 0);
        if (entryFirst)
            receive(EnterRoomMessage{"room", 2, 1});
        raise(RoomEvent::LEAVE_ROOM);
        receive(EnterRoomMessage{"room", 2, 1});
        EXPECT_EQ(game.status, ModelGame::OUT);
    }
    startDuel();
    EXPECT_EQ(game.status, ModelGame::IN_GAME);
}

TEST_F(DuelFlow, ARoomAskedForOnALinkNotLoggedInSendsThePlayerBackToLogIn) {
    std::vector<std::string> screens;
    context->eventDispatcher().addEventListener(
        EventApplication::CHANGE_VIEW, [&](const std::string& name, const std::string&) { screens.push_back(name); });
    for (const Authentication state : {Authentication::None, Authentication::Refused}) {
        screens.clear();
        model<CommunicationManager>().authentificated = state;
        raise(RoomEvent::GET_CURRENT_ROOM, Datas::GAME_TYPE_BOSS, 12);
        // An entry that still came would find no request waiting for it.
        receive(EnterRoomMessage{"room", 2, 0});
        EXPECT_THAT(screens, ElementsAre(Screens::CONNECTION));
        EXPECT_EQ(game.status, ModelGame::OUT);
    }
}

TEST_F(DuelFlow, PresenceKeepsOneRecordForEachPlayerOnline) {
    for (const auto& [player, status] : {std::pair{5, 2}, {6, 1}, {5, 1}, {7, 5}, {6, 0}})
        receive(PlayerStatusMessage{player, status});
    ASSERT_EQ(model<ModelPlayers>().tabPlayers.size(), 1u);
    EXPECT_EQ(model<ModelPlayers>().statusOf(5), WhiskoraPlayer::CONNECTED);
}

TEST_F(DuelFlow, OnlyAnAttackersElementDegrades) {
    const auto virus = make<Card>();
    const auto radioactive = make<Card>();
    virus->initSimpleCard("v", 1, 1, {2, 2, 2, 2}, {1, 1, 1, 1});
    radioactive->initSimpleCard("r", 2, 1, {2, 2, 2, 2}, {3, 3, 3, 3});
    EXPECT_FALSE(CardUtils::compareElements(1, 4, *radioactive, *virus));
    EXPECT_FALSE(CardUtils::compareValues(4, 1, *virus, *radioactive));
    EXPECT_TRUE(CardUtils::compareElements(4, 1, *virus, *radioactive));
    EXPECT_TRUE(CardUtils::compareValues(4, 1, *virus, *radioactive));
}

} // namespace
} // namespace game
