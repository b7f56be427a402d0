/*
 * Checks the rules of a duel, the bytes of its messages, the campaign read from XML and the rank
 * tables. The duel tests play real turns on a board of nine cells, numbered row by row, and read
 * holders and sides back after each placement. Players alternate, so the order of the calls
 * decides whose bonus or card is meant. The message tests compare whole byte sequences and then
 * cut a stream at every position to show that frames do not depend on how it arrives.
 */
#include "rules/Duel.h"
#include "rules/Campaign.h"
#include "rules/DuelMessages.h"
#include "rules/Ranks.h"

namespace rules {
namespace {

using platform::Bytes;

// Each of these weakens the next, and the last weakens the first: virus beats radioactive,
// radioactive beats mechanic, mechanic beats virus.
constexpr int VIRUS = SideCard::ZOMBIE;
constexpr int MECHANIC = SideCard::MECANIC;
constexpr int RADIOACTIVE = SideCard::RADIOACTIVE;

SideList allSides(int value, int element = SideCard::NEUTRAL) {
    return makeSideList({value, value, value, value}, {element, element, element, element});
}

/// Player 0 holds cards 0 to 4 and moves first.
Duel duelOf(const SideList& first, const SideList& second) {
    // Cards 5 to 9 belong to player 1. A player's five cards are alike, so a test may pick any of
    // them.
    return Duel({first, first, first, first, first, second, second, second, second, second}, 0);
}

TEST(Duel, AnElementWinWeakensTheDefenderBeforeValuesAreCompared) {
    struct Case {
        SideList attacker, defender;
        bool captured;
        int defenderValue;
    };
    // An element win takes one off the defender, and capture then needs a strictly higher value.
    // Mechanic 2 against virus 3 makes it 2 against 2: no capture, yet the loss stays. Radioactive
    // attacking virus changes nothing on either card, and a zero does not go below zero.
    for (const auto& [attacker, defender, captured, defenderValue] : std::vector<Case>{
             {allSides(4), allSides(3), true, 3},
             {allSides(3), allSides(3), false, 3},
             {allSides(3, VIRUS), allSides(3, RADIOACTIVE), true, 2},
             {allSides(3, RADIOACTIVE), allSides(3, MECHANIC), true, 2},
             {allSides(2, MECHANIC), allSides(3, VIRUS), false, 2},
             {allSides(3, RADIOACTIVE), allSides(3, VIRUS), false, 3},
             {allSides(3), allSides(3, VIRUS), false, 3},
             {allSides(0, VIRUS), allSides(0, RADIOACTIVE), false, 0},
         }) {
        Duel duel = duelOf(defender, attacker);
        // The defender lies in the centre and the attacker comes in directly above it.
        duel.place({0, 4});
        duel.place({5, 1});
        EXPECT_EQ(duel.holderOf(0), captured ? 1 : 0);
        // Cards still in hand count too: five of one's own and the captured one make six.
        EXPECT_EQ(duel.heldBy(1), captured ? 6 : 5);
        // The weakening lowers all four sides, not just the one that was met.
        EXPECT_THAT(valuesOf(duel.sidesOf(0)), testing::Each(defenderValue));
        EXPECT_EQ(duel.sidesOf(5), attacker);
    }
}

TEST(Duel, FacingSidesMeetInOrderAndRowsDoNotWrap) {
    Duel duel = duelOf(makeSideList({9, 9, 1, 1}, {}), makeSideList({2, 0, 2, 2}, {}));
    duel.place({0, 2});
    std::vector<Duel::Change> changes;
    // Cells 2 and 3 have consecutive numbers but lie at the end of one row and the start of the
    // next, so the cards do not meet.
    duel.place({5, 3}, &changes);
    EXPECT_TRUE(changes.empty());

    duel.place({1, 8});
    // Cell 5 lies between cell 2 above and cell 8 below. The new card's 2 beats the 1 at the
    // bottom of card 0, while card 1 answers with the 9 on its top.
    duel.place({6, 5}, &changes);
    ASSERT_EQ(changes.size(), 1U) << "the weak bottom of cell 2 falls, the strong top of cell 8 holds";
    EXPECT_EQ(changes[0].card, 0);
    // The order is above, below, left, right.
    EXPECT_EQ(neighboursOf(4), (std::vector{1, 7, 3, 5}));
}

TEST(Duel, BonusesLastAsLongAsTheGameShowsThem) {
    Duel duel = duelOf(allSides(3), allSides(3));
    // A refused bonus does not use up the turn's single one, as the lock on card 5 goes through
    // right after it.
    EXPECT_FALSE(duel.lock(0)) << "one's own card";
    EXPECT_TRUE(duel.lock(5));
    EXPECT_FALSE(duel.mask()) << "a second bonus in one turn";
    duel.place({0, 0});

    EXPECT_FALSE(duel.canPlay(5));
    EXPECT_TRUE(duel.mask());
    duel.place({6, 8});
    EXPECT_TRUE(duel.trap(2));
    duel.place({1, 6});

    EXPECT_FALSE(duel.trap(2)) << "already trapped";
    EXPECT_TRUE(duel.inject(5));
    // Player 1's mask outlasts the opponent's turn and ends with player 1's next placement. The
    // lock on card 5 has run out by now.
    EXPECT_TRUE(duel.masked(1));
    ASSERT_TRUE(duel.canPlace({5, 2}));
    duel.place({5, 2});
    EXPECT_FALSE(duel.masked(1));
    EXPECT_EQ(duel.sidesOf(5), allSides(3)) << "one up for the injection, one down for the trap";
    // The weakening counts for player 0, who set the trap, though it struck during the other
    // player's turn.
    EXPECT_EQ(duel.weakeningsBy(0), 1);

    // Seven placements are four by player 0 and three by player 1, so it is player 1's turn and
    // player 0 has one card left.
    while (duel.placedCards() < 7)
        duel.place(duel.legalMoves().front());
    EXPECT_FALSE(duel.lock(4)) << "the last card must stay playable";
}

TEST(DuelMessages, MatchTheWireByteForByte) {
    EXPECT_EQ(encodeMessage(SyncMessage{}), (Bytes{0, 0, 1, 200, 0}));
    // The leading size, low byte first, counts only what follows the five header bytes: 1 + 4 + 2
    // = 7. A text's length counts bytes, so "é" has 2.
    EXPECT_EQ(encodeMessage(PlaceCardMessage{1, "é", 4}), (Bytes{7, 0, 5, 0x2E, 1, 1, 2, 0, 0xC3, 0xA9, 4, 0}));
    EXPECT_EQ(encodeMessage(AskGameMessage{-2, 1}), (Bytes{5, 0, 4, 0xBC, 2, 254, 255, 255, 255, 1}));

    // Numbers are little-endian and signed where needed: 255, 255 is -1, 0x40, 0x9C is 40000 and
    // 253, 255 is -3. The message ends after twelve bytes. The extra 99 is ignored, but eleven
    // bytes lack the goal.
    const Bytes payload{255, 255, 0x40, 0x9C, 0, 0, 12, 0, 1, 253, 255, 1, 99};
    const auto result = decodeMessage<GameResultMessage>(payload);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::tuple(result->winner, result->igc1, result->rank, result->ranking, result->goal),
              std::tuple(-1, 40000, 12, -3, 1));
    EXPECT_FALSE(decodeMessage<GameResultMessage>(std::span(payload).first(11)));
    EXPECT_FALSE(decodeMessage<SendLockMessage>(Bytes{0, 9, 0, 'a'})) << "a text longer than the payload";
    EXPECT_FALSE(decodeMessage<SendLockMessage>(Bytes{0, 1, 0, 0xFF})) << "not UTF-8";
}

TEST(FrameReader, GivesTheSameFramesWhereverTheStreamIsCut) {
    Bytes stream = encodeMessage(RoomReadyMessage{});
    std::ranges::copy(encodeMessage(CardAddedMessage{1, "rat", 8}), std::back_inserter(stream));
    // Both ends are included, so one piece may be empty, and other cuts fall inside a header or a
    // text.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::vector<Frame> frames;
        for (const auto piece : {std::span(stream).first(cut), std::span(stream).subspan(cut)}) {
            reader.feed(piece);
            while (auto frame = reader.next())
                frames.push_back(*frame);
        }
        ASSERT_EQ(frames.size(), 2U);
        EXPECT_EQ(frames[0].type, RoomReadyMessage::TYPE);
        EXPECT_EQ(decodeMessage<CardAddedMessage>(frames[1].payload)->idCard, "rat");
    }

    FrameReader reader;
    // The size bytes 0, 0x80 read as -32768.
    reader.feed(Bytes{0, 0x80, 1, 100, 0});
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken()) << "a negative size";
}

TEST(Campaign, AbsentAttributesMeanAPictureAndTheEndOfTheZone) {
    const Campaign campaign(
        *platform::Xml::parse(
            R"(<maps><map id="1"><point boss="7" x="-2.5"/></map><map id="2"><point boss="7"/></map></maps>)"),
        *platform::Xml::parse(R"(<bosses><boss id="7"/><boss id="8" major="0" last="false">
            <cond type="DEGRAD_CARDS" value="2"/><reward type="gold" value="1"/><reward type="card" value="40"/>
            <multiply>3</multiply><card>4</card><card>1</card></boss></bosses>)"));
    EXPECT_TRUE(campaign.boss(7)->last && !campaign.boss(7)->drawnFromParts);
    const Boss& boss = *campaign.boss(8);
    EXPECT_TRUE(!boss.last && boss.drawnFromParts);
    // Only the reward of type "card" fills rewardCard, and the cards keep the order of the
    // document.
    EXPECT_EQ(std::tuple(boss.rewardCard, boss.multiply, boss.cards), std::tuple(40, 3, std::vector{4, 1}));
    // For DEGRAD_CARDS only the second number counts, and it must reach 2; the nines below do not
    // help.
    EXPECT_TRUE(boss.condition.metBy(0, 2, 0));
    EXPECT_FALSE(boss.condition.metBy(9, 1, 9));
    EXPECT_EQ(campaign.zone(1)->points[0].x, -2.5);
    // Boss 7 stands on both maps and the later one wins. Boss 8 stands on none, which gives 0.
    EXPECT_EQ(campaign.zoneOfBoss(7), 2);
    EXPECT_EQ(campaign.zoneOfBoss(8), 0);
}

TEST(Ranks, FollowTheLobbysTables) {
    struct Case {
        int rank, pills, slots, afterWin, afterLoss;
    };
    // In these rows a win adds two ranks, except that 5 goes to 10 and 12 to 20. A loss takes two,
    // except that 10, 190 and 420 hold.
    for (const Case& c : std::vector<Case>{{5, 0, 0, 10, 3},
                                           {10, 150, 2, 12, 10},
                                           {12, 150, 2, 20, 10},
                                           {74, 298, 4, 76, 72},
                                           {88, 331, 5, 90, 86},
                                           {190, 929, 5, 192, 190},
                                           {420, 1000, 5, 422, 420}}) {
        EXPECT_EQ(std::tuple(GetGains::byRank(c.rank), GetStars::maxByRank(c.rank), rankAfterWin(c.rank),
                             rankAfterLoss(c.rank)),
                  std::tuple(c.pills, c.slots, c.afterWin, c.afterLoss));
    }
}

} // namespace
} // namespace rules
