/*
 * Reads small card definitions from XML and checks evolution chains, the numbers on a cloned card,
 * the price of skipping a rest and the date in an id.
 */
#include "platform/Report.h"
#include "rules/CardDefinitions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace rules;

namespace {

// Each card has the same two levels, with sides adding up to 2+1+0+5 = 8 and 3+2+1+6 = 12.
std::string card(int id, int evolution, int firstLevel) {
    constexpr const char* LEVELS = R"(
        <ug pr="0" teu="1"><sC va="2" el="1"/><sC va="1"/><sC va="0"/><sC va="5"/></ug>
        <ug pr="20" teu="5"><sC va="3" el="1"/><sC va="2"/><sC va="1"/><sC va="6"/></ug>)";
    return fmt::format(R"(<card id="{}" e="{}" ne="{}" pre="90">{}</card>)", id, evolution, firstLevel, LEVELS);
}

CardDefinitions read(const std::string& cards) {
    return CardDefinitions(*platform::Xml::parse("<cards>" + cards + "</cards>"));
}

TEST(CardDefinitions, AChainSharesItsLastLevelAndABrokenOneIsReported) {
    int reports = 0;
    platform::problems().add([&] { ++reports; });
    // Card 2 starts at level 7 and has two, so its chain ends at 8, also for card 1. Cards 3 and 4
    // form a loop, reported once and cut at card 4. Card 5 points to an unknown card, the second
    // report, and keeps its own last level, 2.
    const CardDefinitions cards = read(card(1, 2, 1) + card(2, -1, 7) + card(3, 4, 1) + card(4, 3, 3) + card(5, 99, 1));
    EXPECT_EQ(cards.find(1)->maxUpgrade, 8);
    EXPECT_EQ(cards.find(2)->maxUpgrade, 8);
    EXPECT_EQ(cards.find(4)->evolution, Card::NO_EVOLUTION);
    EXPECT_EQ(cards.find(5)->maxUpgrade, 2);
    EXPECT_EQ(reports, 2);
}

TEST(Card, ACloneChangesWithoutItsDefinition) {
    const Ref<Card> definition = read(card(1, -1, 1)).find(1);
    const Ref<Card> copy = definition->clone();
    // Sides stop at zero: 2, 1, 0, 5 become 1, 0, 0, 4. The boost then gives 2, 1, 1, 5, a power
    // of 9, while value() ignores both changes.
    copy->degrade(1);
    EXPECT_EQ(valuesOf(*copy->tabSideCard()), (SideNumbers{1, 0, 0, 4}));
    copy->boost(1);
    EXPECT_EQ(copy->power(), 9);
    EXPECT_EQ(copy->value(), 8);
    EXPECT_EQ(definition->power(), 8);

    EXPECT_EQ(copy->nextStepPrice(), 20);
    copy->buyUpgrade();
    copy->buyUpgrade();
    EXPECT_EQ(copy->upgrade(), 2);
    EXPECT_EQ(copy->value(), 12);
    EXPECT_EQ(copy->nextStepPrice(), 90);
}

TEST(Card, IsMultipliedOnlyOnce) {
    const Ref<Card> boss = read(card(1, -1, 1)).find(1)->clone();
    // Zero does not use up the single chance, 3 takes it, and the clone inherits it: 8 * 3 = 24.
    boss->setMultiply(0);
    boss->setMultiply(3);
    boss->setMultiply(2);
    const Ref<Card> copy = boss->clone();
    copy->setMultiply(2);
    EXPECT_EQ(copy->power(), 24);
}

TEST(Card, SkippingCostsByTheTimeLeft) {
    const std::pair<int, int> prices[] = {{-5, 1},   {299, 1},   {300, 1},   {1500, 2},  {7199, 7},
                                          {7200, 7}, {23437, 7}, {23438, 8}, {86400, 28}};
    for (const auto& [seconds, price] : prices)
        EXPECT_EQ(Card::calculRestingTimePrice(seconds), price) << seconds;
}

TEST(Card, ItsIdBeginsWithItsDate) {
    const auto owned = platform::make<Card>();
    // The first eight digits are hexadecimal seconds: 0x5d0a1b2c is 1560943404. The rest is
    // ignored.
    owned->id = "5d0a1b2cffff";
    EXPECT_EQ(owned->getDate(), 1'560'943'404);
}

} // namespace
