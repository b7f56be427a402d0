/*
 * Plays the server's side of a duel against the game's own message handler and checks the models,
 * the events and the reminders that follow. Messages are encoded, framed and decoded again on
 * their way in, while raise stands for what the player or the screens do. Most duels begin with
 * startDuel, whose order matters because a room entry counts only while a request for a room is
 * waiting. Tests call overhear after their setup, so that the events heard are those of the steps
 * under test alone.
 */
#include "fw/tools/loaders/XMLManager.h"
#include "platform/data/Xml.h"
#include "platform/device/Extension.h"
#include "platform/device/LocalNotifications.h"
#include "platform/time/Date.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/commands/game/BossReminder.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/CardUtils.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "tests/plugins/application/GameTest.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

struct DuelFlow : GameTest {
    // A room asked for on a link that is not accepted sends the player back to the connection
    // screen, so no duel could start without this.
    DuelFlow() { model<CommunicationManager>().authentificated = Authentication::Accepted; }

    // Takes a new reader for each message, so no bytes left from one can disturb the next.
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
        // Deals to the seats in turn: i = 7 gives seat 1 the card "b3". The sides 3, 3, 3 and 0
        // add up to the power of 9 that later checks start from.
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
    // Hands seat 1's card on cell 4 to seat 0 and lowers its sides to 2 + 2 + 2 + 0 = 6.
    receive(UpdateCardMessage{0, "b0", {2, 2, 2, 0}, {}, -1});
    EXPECT_EQ(game.getCard(4)->power(), 6);
    receive(GameStopMessage{});
    receive(GameEndMessage{});
    receive(GameResultMessage{.winner = 0, .igc1 = 20, .rank = 12});
    // Asking again repeats the event from the result already held, which is why "gameResult" is
    // heard twice.
    raise(GameLBEvent::ASK_GAME_RESULT);

    EXPECT_THAT(heard, ElementsAre("cardAdd", "updateScore", "updateBoardCard", "gameEnd", "gameResult", "gameResult"));
    // Seat 0's own five cards count although none was played, and the captured "b0" makes six.
    EXPECT_EQ(game.result->nbWinCards, 6);
    EXPECT_EQ(model<MyUserModel>().myUser->rank, 12);
    EXPECT_EQ(model<MyUserModel>().myUser->data["lastGameResult"], Value("victory"));
    // The result was announced twice but must count as one win.
    EXPECT_EQ(PushDataManager::getInstance().getInfo("multiGameConsecutiveWin"), Value(1));
}

TEST_F(DuelFlow, BonusesActOnTheirEchoAndRunOutOnTime) {
    startDuel();
    raise(BonusEvent::USE_INJECTION, 0, "a0");
    // Using the bonus changes nothing yet; the power goes from 9 to 13 only when the server's echo
    // arrives.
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
    // Seat 0's card on its own trap at cell 0 sets nothing off. Seat 1's "b0" springs the one at
    // cell 1 and ends the lock, both before its own "cardAdd". The mask lasts through those two
    // cards and ends with the third.
    EXPECT_THAT(heard, ElementsAre("cardAdd", "activeTrap", "removeLock", "cardAdd", "removeMask", "cardAdd"));
    // The trap has taken the card from 9 down to 6.
    EXPECT_EQ(game.getCard(1)->power(), 6);
}

TEST_F(DuelFlow, ImpossibleMessagesChangeNothing) {
    startDuel();
    // The one legal move, made before listening starts. It fills cell 4 and uses up "a0", which
    // makes the next two messages impossible; those after them name a cell past 8, a seat past 1
    // and a card not on the board.
    receive(CardAddedMessage{0, "a0", 4});
    overhear(GameLBEvent::CARD_ADD, GameLBEvent::UPDATE_BOARD_CARD, GameLBEvent::CHANGE_PLAYER_TURN);
    receive(CardAddedMessage{1, "b0", 4});
    receive(CardAddedMessage{0, "a0", 5});
    receive(CardAddedMessage{1, "b0", 9});
    receive(CardAddedMessage{2, "b0", 0});
    receive(UpdateCardMessage{0, "b0"});
    receive(UpdateCardMessage{1, "a0", {}, {0, 4, 0, 0}});
    receive(PlayerTurnMessage{-1});
    // Goes straight to the handler, since receive can only send what a proper message encodes to.
    model<CommunicationManager>().datasHandler({CardAddedMessage::TYPE, {1, 9}});
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(game.turn, 1);
}

TEST_F(DuelFlow, LeavingARoomAllowsTheNextEvenWhenItsEntryComesLate) {
    for (const bool entryFirst : {true, false}) {
        raise(RoomEvent::GET_CURRENT_ROOM, Datas::GAME_TYPE_TOURNAMENT, 0);
        // The first pass leaves a room already entered. The second leaves while the request is
        // still open, so the entry below is the first to arrive and must not bring the player in.
        if (entryFirst)
            receive(EnterRoomMessage{"room", 2, 1});
        raise(RoomEvent::LEAVE_ROOM);
        receive(EnterRoomMessage{"room", 2, 1});
        EXPECT_EQ(game.status, ModelGame::OUT);
    }
    // A request or room left over from the passes above would keep this duel from starting.
    startDuel();
    EXPECT_EQ(game.status, ModelGame::IN_GAME);
}

TEST_F(DuelFlow, ARoomAskedForOnALinkNotLoggedInSendsThePlayerBackToLogIn) {
    std::vector<std::string> screens;
    context->eventDispatcher().addEventListener(
        EventApplication::CHANGE_VIEW, [&](const std::string& name, const std::string&) { screens.push_back(name); });
    for (const Authentication state : {Authentication::None, Authentication::Refused}) {
        // The listener adds to the same list in both passes, so without this the second would also
        // see the first one's screen.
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
    // Player 5 is updated in place from 2 to 1, player 6 goes offline with 0, and player 7's
    // status of 5 is not kept, which leaves one record.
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
    // The arguments are the attacker's cell, the defender's cell, then the two cards in the same
    // order. With the radioactive card attacking, nothing may change, so the values below still
    // tie at 2 against 2 and a tie does not win.
    EXPECT_FALSE(CardUtils::compareElements(1, 4, *radioactive, *virus));
    EXPECT_FALSE(CardUtils::compareValues(4, 1, *virus, *radioactive));
    // Has to run before the values are compared: it alters the cards as well as answering, and
    // that breaks the tie in the attacker's favour.
    EXPECT_TRUE(CardUtils::compareElements(4, 1, *virus, *radioactive));
    EXPECT_TRUE(CardUtils::compareValues(4, 1, *virus, *radioactive));
}

TEST_F(DuelFlow, AWonBossDuelPlansAWeeklyReminderTenDaysOnAndHandsItsKeyToTheNextBoss) {
    XMLManager::TRAD = *Xml::parse(R"(<resources><string name="APPLICATION_NAME">Whiskora</string>
        <string name="CRM_NOTIF_BOSS0">0 Boss_Name, Boss_Name</string><string name="CRM_NOTIF_BOSS1">1 Boss_Name</string>
        <string name="CRM_NOTIF_BOSS2">2 Boss_Name</string><string name="CRM_NOTIF_BOSS3">3 Boss_Name</string></resources>)");
    XMLManager::TRADS["story"] = *Xml::parse(R"(<resources><string name="BOSS12_NAME">Sir Drip</string></resources>)");
    const auto notifications = std::static_pointer_cast<LocalNotifications>(Extension::open(Extension::NOTIFICATIONS));
    utils::PushNotificationCRMManager& registry = utils::PushNotificationCRMManager::getInstance();
    // Stands for a reminder planned for an earlier boss, whose key and code the next win has to
    // release.
    registry.addCodeEvent(12000, "boss12");
    model<MyUserModel>().myUser->currentBoss = 12;
    const std::int64_t now = Date{.year = 2027, .month = 3, .day = 1, .hour = 10, .minute = 30}.localTimeMs();
    WallClock::simulate(now);

    const auto play = [&](const char* kind, int winner) {
        startDuel();
        // Set after startDuel, which asks for a tournament room.
        if (std::string_view(kind) == Datas::GAME_TYPE_BOSS)
            game.vsType = ModelGame::VS_BOSS;
        receive(GameEndMessage{});
        receive(GameResultMessage{.winner = winner, .goal = 1});
    };
    // The winner is a seat and the player sits at 0, so this is a lost boss duel, and the next
    // line a won tournament.
    play(Datas::GAME_TYPE_BOSS, 1);
    play(Datas::GAME_TYPE_TOURNAMENT, 0);
    EXPECT_TRUE(notifications->scheduled().empty()) << "only a won boss duel";
    EXPECT_EQ(registry.getCodeEvent("boss12"), 12000);

    play(Datas::GAME_TYPE_BOSS, 0);
    // A key that is not registered gives -1.
    EXPECT_EQ(registry.getCodeEvent("boss12"), -1);
    const int code = registry.getCodeEvent("boss13");
    EXPECT_EQ(code, 12000) << "the code freed by the last boss's key";
    const auto planned = notifications->find(code);
    ASSERT_TRUE(planned);
    ASSERT_FALSE(planned->utm.empty());
    // One of four texts is picked, so the test reads which from the last character of the campaign
    // and works out the expected message from it.
    const char text = planned->utm.back();
    EXPECT_EQ(planned->utm, std::string("utm_source=notification&utm_medium=actions&utm_campaign=boss") + text);
    // In text 0 only the first Boss_Name is replaced; the second stays as it stands.
    EXPECT_EQ(planned->message, text == '0' ? "0 Sir Drip, Boss_Name" : std::string(1, text) + " Sir Drip");
    EXPECT_EQ(planned->title, "Whiskora");
    const std::int64_t tenDaysOn = Date{.year = 2027, .month = 3, .day = 11, .hour = 10, .minute = 30}.localTimeMs();
    // The notification counts in seconds, the date in milliseconds.
    EXPECT_EQ(planned->fireAt, tenDaysOn / 1000);
    EXPECT_EQ(planned->recurrence, 2);
    // The registry is shared through getInstance, so the key would otherwise remain for whatever
    // uses it next.
    registry.deleteCodeEvent("boss13");
}

TEST(BossReminderDelay, ComesAtTheSameSecondTenDaysOnWhateverTheMillisecondNow) {
    const std::int64_t now = Date{.year = 2027, .month = 6, .day = 1, .hour = 20, .minute = 5}.localTimeMs();
    EXPECT_EQ(BossReminder::delayFrom(now), 864'000);
    // A quarter of a second later 863,999.75 s remain, and the part second is dropped. Rounding up
    // would land in the following second.
    EXPECT_EQ(BossReminder::delayFrom(now + 250), 863'999);
}

} // namespace
} // namespace game
