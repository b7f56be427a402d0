/*
 * Plays whole duels through a running test server with scripted clients and checks what each side
 * is sent and what the accounts hold afterwards. The fixture logs two players in, and each test
 * lets their bots play by strategy or clears the strategy and sends every message by hand. Taking
 * a transcript also empties what the bot has received, so each check sees only what came since the
 * last one. Time moves only when a test runs the loop or advances the wall clock, so time limits
 * are tested without waiting. The last test needs no server and pits two computer skills against
 * each other.
 */
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "server/Catalogue.h"
#include "server/duel/ComputerPlayer.h"
#include "tests/support/server/DuelBot.h"
#include "tests/support/server/TestServer.h"

namespace server {
namespace {

using test::DuelBot;
using testing::EndsWith;
using testing::StartsWith;

// What a client receives when a duel starts: ten 5/301, as many as the two hands of five hold
// together, then 5/100, and 5/300, which comes again each time the turn passes.
constexpr std::string_view DEAL = "5/301 5/301 5/301 5/301 5/301 5/301 5/301 5/301 5/301 5/301 5/100 5/300";

/// The game's cards, against bosses made to be beaten (1), beaten in vain (2), and lost to (3).
std::shared_ptr<Catalogue> catalogueWithTestBosses() {
    // Five copies of one card make a whole hand, and every boss below gets the same one, so the
    // bosses differ only in condition, multiplier and reward.
    const std::string hand = "<card>1</card><card>1</card><card>1</card><card>1</card><card>1</card>";
    const auto catalogue = std::make_shared<Catalogue>(test::sourceCatalogue());
    // Boss 4 is the only one placed on a map, which lets a test ask for a boss whose zone is
    // closed although the player's progress has reached it. Boss 3's multiplier of 100 is what
    // makes the same weak hand win.
    catalogue->campaign =
        Campaign(*Xml::parse(R"(<maps><map id="4"><point boss="4"/></map></maps>)"), *Xml::parse(fmt::format(R"(<bosses>
        <boss id="1"><cond type="RETURN_CARDS" value="1"/><reward type="card" value="40"/>{0}</boss>
        <boss id="2"><cond type="DEGRAD_CARDS" value="1"/>{0}</boss>
        <boss id="3"><cond type="SCORE" value="6"/><multiply>100</multiply>{0}</boss>
        <boss id="4">{0}</boss></bosses>)",
                                                                                                             hand)));
    return catalogue;
}

Duel::Move playWell(const Duel& duel) {
    return chooseMove(duel, {.foresight = 3}, Random::shared());
}

// An account together with the client that plays it: a dot reaches the account's id and tokens, an
// arrow reaches the bot.
struct Player : test::TestPlayer {
    // Copies of a Player share this bot. Loops over a braced list such as {ann, bob} copy the
    // players, and still set the strategy of the real bots.
    Ref<DuelBot> bot;

    // Gives a mutable bot even from a const Player, so helpers that take a const reference can
    // still send messages and change the strategy.
    DuelBot* operator->() const { return bot.get(); }
    // The first result since the transcript was last taken. A test that plays several duels must
    // take the transcript in between, or it reads the old result again; with no result yet, at()
    // throws.
    GameResultMessage result() const { return bot->all<GameResultMessage>().at(0); }
    // Both hands lie in one list, seat 0 first: for seat 1, index 2 is card 1 * 5 + 2 = 7. The
    // duel must have been dealt, or at() throws.
    std::string handCard(int index) const { return bot->cards.at(bot->seat * HAND_SIZE + index).id; }
};

class Duels : public testing::Test {
protected:
    Player connect(const std::string& name) {
        Player player{server.logIn(name, {.name = name})};
        player.bot = DuelBot::logIn(server->duelPort(), player.token);
        // Checks the login and also empties the transcript, so that later checks start after it.
        EXPECT_EQ(player->takeTranscript(), "2/101");
        return player;
    }

    // Makes every card of the account the same strong one and has the bot look ahead. Call it
    // before the duel is asked for, so that the hand is dealt from the changed cards.
    void giveMightyCards(const Player& player) {
        server.change(player, [](Account& account) {
            for (OwnedCard& card : account.cards)
                card.cid = 161;
        });
        player->strategy = playWell;
    }

    /// Starts a duel between the two and leaves the moves to the test. Gives whoever begins, then the other.
    std::pair<Player&, Player&> startByHand() {
        // The strategy has to go before the room is asked for, since the second request starts the
        // duel and a bot with a strategy would play its turn at once.
        for (const Player& player : {ann, bob}) {
            player->strategy = nullptr;
            player->say(GetCurrentRoomMessage{});
        }
        // Drops the messages of the deal, so that a test's first transcript holds only what its
        // own moves cause.
        ann->takeTranscript();
        bob->takeTranscript();
        // The pair refers to the fixture's own players, so first and second in a test are ann and
        // bob themselves, in whichever order the server let them begin.
        return ann->playerInTurn == ann->seat ? std::pair<Player&, Player&>(ann, bob)
                                              : std::pair<Player&, Player&>(bob, ann);
    }

    // Must stay above the players: members are initialised in the order of declaration, and
    // connect() already uses the server.
    test::TestServer server{catalogueWithTestBosses()};
    Player ann = connect("Ann");
    Player bob = connect("Bob");
};

TEST_F(Duels, TwoPlayersSeeTheSameDuelAndArePaidAsTheLobbyPromises) {
    giveMightyCards(ann);
    server.change(ann, [](Account& account) { account.rank = 12; });
    const Account before = server.account(ann);
    ann->say(GetCurrentRoomMessage{});
    bob->say(GetCurrentRoomMessage{});

    EXPECT_EQ(bob->all<RoomPlayerMessage>().at(0).name, "Ann");
    EXPECT_EQ(ann->cards, bob->cards);
    // A full duel fills the nine cells of the board, so nine cards are laid between the two
    // players.
    EXPECT_EQ(ann->all<CardAddedMessage>().size(), 9U);
    // Stops the test here if Ann has not won, because every figure below assumes it. More than
    // five of the ten cards is a win, exactly five a draw.
    ASSERT_GT(ann->held(), 5);
    const GameResultMessage won = ann.result();
    EXPECT_EQ(std::tuple(won.winner, won.igc1, won.rank, won.cond, won.ranking), std::tuple(ann->seat, 150, 20, 0, 10));
    EXPECT_EQ(std::tuple(bob.result().winner, bob.result().rank, bob.result().ranking), std::tuple(ann->seat, 10, 0));
    // Only the two ends are fixed; what lies between depends on the moves chosen.
    EXPECT_THAT(ann->takeTranscript(),
                testing::AllOf(StartsWith("4/103 4/400 4/500 " + std::string(DEAL)), EndsWith("5/101 5/400")));

    const Account after = server.account(ann);
    // The account must have grown by just what the result message announced: 150 in credit1 and
    // the message's own bonus in credit2.
    EXPECT_EQ(std::tuple(after.credit1, after.credit2, after.victories),
              std::tuple(before.credit1 + 150, before.credit2 + won.bonus, 1));
    EXPECT_EQ(server.account(bob).defeats, 1);
    EXPECT_EQ(bob.call("getUser")["position"], 2);
}

TEST_F(Duels, APlayerLeftAloneMeetsAComputerOfLikeStrength) {
    ann->say(GetCurrentRoomMessage{});
    Loop::runFor(2.5);
    // After 2.5 seconds the server still waits for a human opponent. The next 15 seconds cover
    // both the computer's arrival and the whole duel.
    EXPECT_TRUE(ann->all<RoomPlayerMessage>().empty());
    Loop::runFor(15);
    // A computer player is recognised by its negative id.
    EXPECT_LT(ann->all<RoomPlayerMessage>().at(0).auid, 0);
    for (const auto& card : ann->all<PlayerHandCardMessage>()) {
        // The four sides of every card dealt, the computer's included, must add up to between 8
        // and 12, which keeps the two hands alike in strength.
        EXPECT_NEAR(card.values[0] + card.values[1] + card.values[2] + card.values[3], 10, 2);
    }
    // Ann has seat 0 against a computer. Holding 5 cards gives -1, a draw; holding 6 gives winner
    // 0; holding 4 gives winner 1.
    EXPECT_EQ(ann.result().winner, ann->held() == 5 ? -1 : ann->held() > 5 ? 0 : 1);
    EXPECT_EQ(server.account(ann).data["nbGames_vs_IA"], 1);
}

TEST_F(Duels, ABossFallsOnlyToMostCardsAndItsGoal) {
    giveMightyCards(ann);
    struct Case {
        int boss, winner, goal, bossAfter;
        bool mostCards;
    };
    // Winner 0 is Ann and 1 the boss. Boss 1 comes twice to show that a second win moves progress
    // no further than 2. Against boss 2 Ann holds most cards and still loses, as the goal is
    // missed; against boss 3 she loses the cards too.
    for (const Case& c :
         {Case{1, 0, 1, 2, true}, Case{1, 0, 1, 2, true}, Case{2, 1, 0, 2, true}, Case{3, 1, 0, 3, false}}) {
        // Raises progress just enough to be allowed to meet the boss and never lowers it: in the
        // second case it is already 2 and stays 2 although the boss is 1.
        server.change(ann, [&](Account& account) { account.currentBoss = std::max(account.currentBoss, c.boss); });
        ann->say(GetCurrentRoomMessage{c.boss});
        Loop::runFor(12);
        EXPECT_EQ(std::tuple(ann.result().winner, ann.result().goal, server.account(ann).currentBoss, ann->held() > 5),
                  std::tuple(c.winner, c.goal, c.bossAfter, c.mostCards));
        EXPECT_THAT(ann->takeTranscript(), StartsWith("4/103 4/400 4/500"));
    }
    const Account account = server.account(ann);
    // Card 40, the reward of boss 1, is noted as pending.
    EXPECT_EQ(std::tuple(account.pendingRewardCard, account.cards.size(), account.rank), std::tuple(40, 9U, 10));

    bob->say(GetCurrentRoomMessage{2});
    server.change(bob, [](Account& other) { other.currentBoss = 4; });
    bob->say(GetCurrentRoomMessage{4});
    EXPECT_EQ(bob->takeTranscript(), "4/104 4/104") << "a boss not reached, then one in a closed zone";
}

TEST_F(Duels, EveryRefusedPlacementIsAnsweredAndTheTurnWaitsForBothBoards) {
    // With no duel under way a placement is still answered, not silently dropped.
    ann->say(PlaceCardMessage{0, "x", 0});
    EXPECT_EQ(ann->takeTranscript(), "5/202");

    const auto [first, second] = startByHand();
    second->say(PlaceCardMessage{first->seat, first.handCard(0), 0});
    EXPECT_EQ(second->takeTranscript(), "5/202") << "the seat in the message counts for nothing";
    // Four refusals on the player's own turn: a card of the other hand, an id that no card has,
    // and the cells just outside the valid 0 to 8 on either side. None of them uses up the turn.
    for (const auto& [card, cell] :
         {std::pair(second.handCard(0), 0), {"nothing", 0}, {first.handCard(0), 9}, {first.handCard(0), -1}}) {
        first->say(PlaceCardMessage{first->seat, card, cell});
        EXPECT_EQ(first->takeTranscript(), "5/202");
    }

    // From here the second client no longer confirms moves by itself, which holds the turn open
    // until the test confirms by hand.
    second->acknowledgesMoves = false;
    first->say(PlaceCardMessage{first->seat, first.handCard(0), 4});
    // An extra confirmation from the first player must not stand in for the missing one of the
    // second.
    first->say(TurnReadyMessage{});
    second->say(PlaceCardMessage{second->seat, second.handCard(0), 0});
    second->say(TurnReadyMessage{});
    second->say(PlaceCardMessage{second->seat, second.handCard(0), 4});
    // In order: the first player's card is laid, a placement before the confirmation is refused,
    // the confirmation passes the turn, and cell 4 is refused because it is taken.
    EXPECT_EQ(second->takeTranscript(), "5/200 5/202 5/300 5/202");
}

TEST_F(Duels, AllFourBonusesAreCheckedPaidAndMirrored) {
    const auto [first, second] = startByHand();
    const auto place = [](const Player& player, int card, int cell) {
        player->say(PlaceCardMessage{0, player.handCard(card), cell});
    };
    first->say(UseMaskMessage{});
    EXPECT_EQ(second->takeTranscript(), "") << "no stock";
    for (const Player& player : {first, second}) {
        server.change(player, [](Account& account) { account.bonusStock = {{1, 1}, {2, 1}, {3, 1}, {4, 1}}; });
    }

    // Not the second player's turn, so the mask has no effect and is not spent.
    second->say(UseMaskMessage{});
    first->say(UseLockMessage{0, second.handCard(0)});
    // The lock was already this turn's bonus: the mask is neither relayed nor taken from the
    // stock, which still shows it at the end.
    first->say(UseMaskMessage{});
    place(first, 0, 8);
    // Refused with 5/202, since this card has just been locked. The lock holds for one turn only,
    // as the same card is laid two turns later.
    place(second, 0, 6);
    second->say(UseMaskMessage{});
    place(second, 1, 6);
    first->say(UseTrapMessage{0, 0});
    place(first, 1, 2);
    second->say(UseInjectionMessage{0, second.handCard(0)});
    place(second, 0, 0);
    EXPECT_EQ(second->all<SendTrapMessage>().at(0).player, first->seat);
    // The two ignored masks leave no trace here. Each bonus shows once, before the 5/200 5/300 of
    // the card laid in the same turn, and the lone 5/202 is the locked card.
    EXPECT_EQ(second->takeTranscript(),
              "5/621 5/200 5/300 5/202 5/611 5/200 5/300 5/631 5/200 5/300 5/601 5/200 5/300");
    EXPECT_EQ(server.account(first).bonusStock, (std::map<int, int>{{1, 1}, {2, 1}, {3, 0}, {4, 0}}));
    EXPECT_EQ(server.account(second).bonusStock, (std::map<int, int>{{1, 0}, {2, 0}, {3, 1}, {4, 1}}));

    // Setting a strategy does not make a bot move at once; the first player's next card is laid by
    // hand, and the bots play on from the turn after it.
    first->strategy = second->strategy = playWell;
    place(first, 2, 4);
    // Both clients keep their own picture of the cards, so equality shows that the bonuses reached
    // both in the same way.
    EXPECT_EQ(first->cards, second->cards);
    EXPECT_EQ(first.result().winner, first->held() == 5 ? -1 : first->held() > 5 ? first->seat : second->seat);
}

TEST_F(Duels, LeavingStallingOrVanishingForfeitsTheDuel) {
    startByHand();
    bob->say(LeaveRoomMessage{});
    EXPECT_EQ(std::tuple(ann.result().winner, ann.result().cond, bob.result().igc1), std::tuple(ann->seat, 1, 0));
    EXPECT_EQ(ann->takeTranscript(), "4/401 5/102 5/400");
    // Bob gets no 4/401, which tells the player who stays that the other has left.
    EXPECT_EQ(bob->takeTranscript(), "5/102 5/400");

    const auto [slow, patient] = startByHand();
    // The limit on a turn lies between 59 and 61 seconds: nothing happens before, and then the
    // slow player is kicked. The other is told by 4/402 instead of the 4/401 of a voluntary leave.
    Loop::runFor(59);
    EXPECT_EQ(patient->takeTranscript(), "");
    Loop::runFor(2);
    EXPECT_EQ(slow->all<PlayerKickMessage>().at(0).playerIndex, slow->seat);
    EXPECT_EQ(patient->takeTranscript(), "4/402 5/102 5/400");

    startByHand();
    // Cuts the link without a leave message; the duel is forfeited just the same.
    bob->destroy();
    Loop::runFor(1);
    EXPECT_EQ(ann->all<PlayerStatusMessage>().back().status, PlayerStatusMessage::DISCONNECTED);
    EXPECT_EQ(ann->takeTranscript(), "4/401 5/102 5/400");
}

TEST_F(Duels, AThrownDuelPaysNobodyAndTheSamePairIsPaidOnlyAFewTimesADay) {
    // Five figures for each player. Victories and defeats are added up, so a duel counted for
    // either side shows as a change.
    const auto balances = [this] {
        std::vector<int> figures;
        for (const Player& player : {ann, bob}) {
            const Account account = server.account(player);
            figures.insert(figures.end(), {account.credit1, account.credit2, account.rank, account.ranking,
                                           account.victories + account.defeats});
        }
        return figures;
    };
    // The server grants a player about one room a second, as a player who goes from duel to duel takes them.
    const auto nextDuel = [] { WallClock::advance(1); };
    const std::vector<int> before = balances();
    for (int round = 0; round < 3; ++round) {
        nextDuel();
        startByHand();
        bob->say(LeaveRoomMessage{});
        EXPECT_EQ(std::tuple(ann.result().winner, ann.result().igc1, ann.result().bonus, ann.result().ranking),
                  std::tuple(ann->seat, 0, 0, 0));
        ann->takeTranscript();
    }
    // The winner is named, but no figure of either account moves. These three duels do not use up
    // the paid ones either: the same day still pays three below.
    EXPECT_EQ(balances(), before) << "left before the first card";

    std::vector<int> paid;
    for (int day = 0; day < 2; ++day) {
        for (int round = 0; round < 5; ++round) {
            nextDuel();
            const auto [first, second] = startByHand();
            // One card laid is enough to make the duel count, unlike those above.
            first->say(PlaceCardMessage{0, first.handCard(0), 4});
            first->say(LeaveRoomMessage{});
            // The winner may be Ann in one round and Bob in the next; the limit of three a day
            // holds for the pair, whoever wins.
            paid.push_back(second.result().igc1);
            second->takeTranscript();
        }
        WallClock::advance(24 * 3600);
    }
    EXPECT_THAT(paid, testing::ElementsAre(testing::Gt(0), testing::Gt(0), testing::Gt(0), 0, 0, testing::Gt(0),
                                           testing::Gt(0), testing::Gt(0), 0, 0));
}

TEST_F(Duels, AnAccountIsPaidForOnlyAFewDuelsAgainstPeopleADayWhoeverItsOpponents) {
    Player carl = connect("Carl");
    const auto paidDuels = [this](const Player& player) {
        const Account account = server.account(player);
        // An unpaid duel changes none of these counters, so their sum is the number of paid ones.
        return account.victories + account.draws + account.defeats;
    };
    // Kept because throwDuel() clears the strategy, and Ann needs it again to play the boss.
    const auto playsOn = ann->strategy;
    // Whoever begins lays a card and leaves; the other wins.
    const auto throwDuel = [](const Player& one, const Player& other) {
        WallClock::advance(1);
        for (const Player& player : {one, other}) {
            player->strategy = nullptr;
            player->say(GetCurrentRoomMessage{});
        }
        const Player& first = one->playerInTurn == one->seat ? one : other;
        first->say(PlaceCardMessage{0, first.handCard(0), 4});
        first->say(LeaveRoomMessage{});
        one->takeTranscript();
        other->takeTranscript();
    };
    for (const Player* opponent : {&bob, &bob, &bob, &carl, &carl, &carl})
        throwDuel(ann, *opponent);
    // Ann plays six duels but only five count for her. The sixth still counts for Carl, who has
    // played just three: the limit is applied to each account by itself.
    EXPECT_EQ(std::tuple(paidDuels(ann), paidDuels(bob), paidDuels(carl)), std::tuple(5, 3, 3));

    const int pills = server.account(ann).credit1;
    ann->strategy = playsOn;
    ann->say(GetCurrentRoomMessage{1});
    Loop::runFor(12);
    EXPECT_GT(server.account(ann).credit1, pills) << "a boss still pays";
    ann->takeTranscript();
    WallClock::advance(24 * 3600);
    throwDuel(ann, carl);
    // Five on the first day, the boss, and one on the next day make 7.
    EXPECT_EQ(paidDuels(ann), 7) << "the next day";
}

TEST_F(Duels, TheComputerStandsInForAnOpponentWhoLeavesBeforeTheStart) {
    // The players are matched, but the duel does not begin until the clients report their boards
    // ready. That leaves a gap in which Ann can go.
    ann->reportsBoardReady = bob->reportsBoardReady = false;
    ann->say(GetCurrentRoomMessage{});
    bob->say(GetCurrentRoomMessage{});
    ann->say(LeaveRoomMessage{});
    EXPECT_LT(bob->all<RoomPlayerMessage>().back().auid, 0);
    // The second 4/400 introduces the computer, right after the 4/401 that says Ann has left. Bob
    // keeps his room and need not ask for another.
    EXPECT_EQ(bob->takeTranscript(), "4/103 4/400 4/500 4/401 4/400");
    EXPECT_EQ(server.account(ann).defeats, 0);

    // The ready message held back above; only now does the duel start.
    bob->say(PlayerReadyMessage{});
    Loop::runFor(12);
    EXPECT_THAT(bob->takeTranscript(), EndsWith("5/101 5/400"));
}

TEST_F(Duels, ChallengesAreRelayedTimedOutAndKeepStrangersOut) {
    ann->say(AskGameMessage{999, 0});
    ann->say(AskGameMessage{bob.id, 1});
    EXPECT_EQ(bob->all<ChallengeAskMessage>().at(0).playerName, "Ann");
    Loop::runFor(16);
    // One second or so too late: the ask has already ended with 2, and this acceptance adds no
    // answer.
    bob->say(AnswerChallengeMessage{ann.id, AnswerChallengeMessage::ACCEPTED});
    ann->say(AskGameMessage{bob.id, 0});
    bob->say(AnswerChallengeMessage{ann.id, AnswerChallengeMessage::ACCEPTED});
    std::vector<int> answers;
    for (const auto& result : ann->all<ChallengeResultMessage>())
        answers.push_back(result.rslt);
    // 1 for a player who does not exist, 2 for the ask that timed out, 0 for the one accepted.
    EXPECT_EQ(answers, (std::vector{1, 2, 0}));

    const Player eve = connect("Eve");
    // Eve asks for a room between the two, and a plain queue would pair her with Bob. The accepted
    // challenge keeps both for each other, and Eve is left waiting.
    for (const Player& player : {bob, eve, ann})
        player->say(GetCurrentRoomMessage{});
    EXPECT_EQ(bob->all<RoomPlayerMessage>().at(0).auid, ann.id);
    EXPECT_EQ(eve->takeTranscript(), "4/103");
}

TEST_F(Duels, EachChallengerWaitsOnItsOwnAskAndNoneShutsTheOthersOut) {
    const Player eve = connect("Eve");
    bob->say(AskGameMessage{ann.id, 0});
    bob->say(AskGameMessage{ann.id, 0});
    eve->say(AskGameMessage{ann.id, 0});
    std::vector<std::string> askers;
    for (const auto& ask : ann->all<ChallengeAskMessage>())
        askers.push_back(ask.playerName);
    EXPECT_EQ(askers, (std::vector<std::string>{"Bob", "Eve"})) << "the repeated ask waits with the first";

    ann->say(AnswerChallengeMessage{eve.id, AnswerChallengeMessage::ACCEPTED});
    ann->say(AnswerChallengeMessage{bob.id, AnswerChallengeMessage::REFUSED});
    EXPECT_EQ(eve->all<ChallengeResultMessage>().at(0).rslt, AnswerChallengeMessage::ACCEPTED);
    ASSERT_EQ(bob->all<ChallengeResultMessage>().size(), 1U) << "one answer ends both of its waits";
    EXPECT_EQ(bob->all<ChallengeResultMessage>().at(0).rslt, AnswerChallengeMessage::REFUSED);

    // Bob, who was refused, asks first and still does not get Ann; she is kept for Eve.
    for (const Player& player : {bob, eve, ann})
        player->say(GetCurrentRoomMessage{});
    EXPECT_EQ(eve->all<RoomPlayerMessage>().at(0).auid, ann.id);
}

TEST_F(Duels, BadLoginsAreRefusedAndASecondLoginReplacesTheFirst) {
    // A session id is not a login token. The room request after the refused login gets no answer
    // at all.
    const auto stranger = DuelBot::logIn(server->duelPort(), ann.sessionId);
    stranger->say(GetCurrentRoomMessage{});
    EXPECT_EQ(stranger->takeTranscript(), "2/102");
    // The token is good here; the client version alone causes the refusal.
    EXPECT_EQ(DuelBot::logIn(server->duelPort(), ann.token, "1.2.0")->takeTranscript(), "2/102");

    const auto again = DuelBot::logIn(server->duelPort(), ann.token);
    EXPECT_TRUE(ann->disconnected);
    EXPECT_EQ(again->all<PlayerStatusMessage>().at(0).idPlayer, bob.id);

    again->takeTranscript();
    again->say(PingMessage{});
    // Long enough to close the link that never logged in, while the one that did may stay silent
    // for two minutes.
    Loop::runFor(120);
    EXPECT_EQ(again->takeTranscript(), "") << "a pong would start an endless exchange";
    EXPECT_TRUE(stranger->disconnected);
    EXPECT_FALSE(again->disconnected);
}

TEST_F(Duels, JunkClosesAtMostItsOwnConnection) {
    // Each piece of junk needs a new link, since the one that carried it is closed.
    for (const Bytes& junk : {Bytes{0xFF, 0xFF, 1, 0, 0}, Bytes{0, 0x70, 5, 0x2E, 1}, Bytes{1, 0, 5, 0x2E, 1, 0}}) {
        const Player eve = connect("Eve");
        eve->socket->write(junk);
        Loop::settle();
        EXPECT_TRUE(eve->disconnected);
    }

    // Well-formed messages in any order at all, between players who also behave.
    Random random(5);
    const std::array players{ann, bob, connect("Eve")};
    for (int round = 0; round < 1500; ++round) {
        const Player& player = players[random.below(players.size())];
        // Drawn from both hands, so the sender often names a card that is not its own.
        const std::string card = player->cards.empty() ? "" : player->cards[random.below(player->cards.size())].id;
        // Runs from -1 to 4, which includes values just below the valid ones. Divided by 3 as
        // integers, -1 to 2 give 0 and 3 to 4 give 1, so rooms are asked for both with and without
        // a boss.
        const int number = random.below(6) - 1;
        const Bytes messages[] = {encodeMessage(GetCurrentRoomMessage{number / 3}),
                                  encodeMessage(LeaveRoomMessage{}),
                                  encodeMessage(PlayerSettingsMessage{number}),
                                  encodeMessage(PlayerReadyMessage{}),
                                  encodeMessage(AskGameMessage{number}),
                                  encodeMessage(AnswerChallengeMessage{number}),
                                  encodeMessage(PlaceCardMessage{number, card, number}),
                                  encodeMessage(TurnReadyMessage{}),
                                  encodeMessage(UseLockMessage{number, card}),
                                  encodeMessage(UseTrapMessage{number, number}),
                                  encodeMessage(GameEndMessage{})};
        player->strategy = nullptr;
        player->reportsBoardReady = random.below(2) == 0;
        player->socket->write(messages[random.below(std::size(messages))]);
        Loop::settle();
        // About one step in twenty lasts ten seconds, so that time limits also run out in the
        // midst of the messages.
        Loop::frame(random.below(20) == 0 ? 10 : 0.1);
    }
    for (const Player& player : players) {
        EXPECT_FALSE(player->disconnected);
        // Guards against an empty success: the links must survive, and each player must also have
        // finished several duels on the way.
        EXPECT_GT(player->all<GameResultMessage>().size(), 5U);
    }
}

TEST(ComputerPlayer, LateBossesOutplayEarlyOnesWithTheSameCards) {
    Random random(3);
    int lead = 0;
    for (int round = 0; round < 12; ++round) {
        std::array<SideList, Duel::CARDS> cards;
        for (int card = 0; card < HAND_SIZE; ++card) {
            for (SideCard& side : cards[card])
                side = {.value = 1 + random.below(9), .element = random.below(4)};
            // Both seats get identical cards, so only skill and the first move can decide.
            cards[card + HAND_SIZE] = cards[card];
        }
        // The first move alternates, six rounds to each side, which evens out its advantage.
        Duel duel(cards, round % 2);
        // Seat 0 plays with the skill of boss 39 and seat 1 with that of boss 1.
        while (!duel.finished())
            duel.place(chooseMove(duel, Skill::ofBoss(duel.playerInTurn() == 0 ? 39 : 1), random));
        // The late boss may draw a round but never lose one.
        EXPECT_GE(duel.heldBy(0), 5);
        lead += duel.heldBy(0) - 5;
    }
    // Over twelve rounds, 18 is an average of one and a half cards above an even split. The fixed
    // seed makes the outcome the same on every run.
    EXPECT_GE(lead, 18);
}

} // namespace
} // namespace server
