/*
 * Checks the lottery and the shop where chance, time and layout meet: how the reels turn and stop,
 * which symbols a draw shows, which sample card a panel picks, and whether its ornaments and title
 * stay clear and legible. The tests of pure choice run without a stage, while those that draw or
 * animate inherit the toolkit and load their atlas first. Where chance decides a layout, the
 * shared generator is seeded, so a failing case can be repeated from its seed.
 */
#include "core/GpuAssets.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "plugins/application/model/vo/ShopItemVo.h"
#include "plugins/application/views/popup/lottery/LotteryPopup.h"
#include "plugins/application/views/popup/lottery/UILotteryGrille.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "plugins/application/views/screen/ui/shop/UIShopWeekCard.h"
#include "rules/Card.h"
#include "tests/support/Toolkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game {
namespace {

// A card with only its identity and rarity set, which is all that these tests compare.
Ref<Card> cardOfRarity(int cid, int rarity) {
    const auto card = make<Card>();
    card->cid = cid;
    card->rarity = rarity;
    return card;
}

// The toolkit is a base and not a member, so tests use its stage and helpers by their bare names,
// and it is ready before the constructor asks for the atlas.
class Reels : public testing::Test, protected test::Toolkit {
protected:
    Reels() {
        GpuAssets::getTextureAtlasAsync("lotteryPopup", {});
        Loop::settle();
    }

    // Counts the reel's end events and starts from 0 in each test, since each gets a fixture of
    // its own.
    int finished = 0;
};

// On a reel made with 30, the symbol already shown is 30 + 5 = 35 steps away, a whole turn more,
// and the four others are 31 to 34. A spin therefore never has zero steps to make.
TEST_F(Reels, AReelStartsOnTheTopSymbolAndStopsOnItsTargetInItsTime) {
    const auto reel = make<UILotteryGrille>(addSprite(screens), 30);
    reel->addEvent(UILotteryGrille::ON_FINISH, [&] { ++finished; });
    EXPECT_EQ(reel->centredSymbol(), 4);
    EXPECT_EQ(reel->stepsTo(4), 35) << "one more turn for the symbol shown";

    // Picks a symbol other than the one shown, so that the range of 31 to 34 applies.
    const int target = reel->centredSymbol() == 0 ? 1 : 0;
    const int steps = reel->stepsTo(target);
    EXPECT_GE(steps, 31);
    EXPECT_LE(steps, 34);
    reel->play(target);
    // Stops 0.2 seconds short of the computed time, when the reel must still be turning. The
    // second after that covers the end, which must be announced just once.
    Loop::runFor(steps * UILotteryGrille::STEP_SECONDS - 0.2);
    EXPECT_EQ(finished, 0);
    Loop::runFor(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reel->centredSymbol(), target);
    takeProblems(); // the toolkit alone has no sounds to play
}

TEST(LotteryDraw, AWinShowsTheCardsClassThriceAndALossANearMiss) {
    // Two neighbouring rarities share a symbol: 9 and 10 give 4, as (9 - 1) / 2 does. Rarities 0
    // and 14 lie beyond the ends and are held to the first and last symbol.
    const std::pair<int, int> symbols[] = {{1, 0}, {2, 0}, {3, 1}, {9, 4}, {10, 4}, {0, 0}, {14, 4}};
    for (const auto& [rarity, symbol] : symbols)
        EXPECT_EQ(LotteryPopup::arrangement(cardOfRarity(1, rarity), 2, 0), (std::array{symbol, symbol, symbol}))
            << rarity;
    // Without a card the draw is lost: two symbols agree and the one at the given place is the
    // next in the cycle. So 4 with place 1 gives 4, 0, 4, wrapping past the last, and 1 with place
    // 2 gives 1, 1, 2.
    EXPECT_EQ(LotteryPopup::arrangement(nullptr, 4, 1), (std::array{4, 0, 4}));
    EXPECT_EQ(LotteryPopup::arrangement(nullptr, 1, 2), (std::array{1, 1, 2}));
}

TEST(ShopPanel, TheSampleCardChangesWhenItCanAndNeverLoopsOnLookalikes) {
    const auto item = make<ShopItemVo>(2, 30, 0);
    const auto panel = make<UIShopItem>(item, 2);
    EXPECT_EQ(panel->randomCard(), nullptr);

    const Ref<Card> same = cardOfRarity(3, 1);
    // Three entries but one card: a draw that insisted on a different one would never return.
    item->cards = {same, same, same};
    EXPECT_EQ(panel->randomCard(), same);
    EXPECT_EQ(panel->randomCard(), same);

    item->cards = {cardOfRarity(3, 1), cardOfRarity(5, 1)};
    std::set<int> seen;
    Ref<Card> last = panel->randomCard();
    // With two cards, and none shown twice running, the draws have to alternate, so both cids turn
    // up.
    for (int draw = 0; draw < 6; ++draw) {
        const Ref<Card> next = panel->randomCard();
        EXPECT_NE(next, last);
        seen.insert(next->cid);
        last = next;
    }
    EXPECT_EQ(seen, (std::set<int>{3, 5}));
}

class ShopPanels : public testing::Test, protected test::Toolkit {
protected:
    ShopPanels() {
        GpuAssets::getTextureAtlasAsync("shop", {});
        Loop::settle();
        // A static shared by all panels and changed by another test, so it is set afresh for each
        // one.
        UIShopItem::ITEM_SIZE = {900, 280};
    }
};

TEST_F(ShopPanels, APanelIsBuiltOnceAndAOneCardItemNeverFades) {
    const auto item = make<ShopItemVo>(2, 30, 0);
    item->cards = {cardOfRarity(3, 1)};
    const auto panel = make<UIShopItem>(item, 2);
    screens->addChild(panel);
    int completed = 0;
    panel->addEvent(UIShopItem::COMPLETE, [&] { ++completed; });
    panel->buildUi();
    const int parts = panel->numChildren();
    // A second call must add nothing: COMPLETE has gone out once and the number of children stays
    // the same.
    panel->buildUi();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel->numChildren(), parts);

    panel->anim = true;
    Loop::runFor(10);
    // The card that would fade in is the panel's last child. With a single card there is nothing
    // to change to, so it stays at alpha 0 even with the animation on.
    const auto moving = as<UICard>(panel->childAt(panel->numChildren() - 1));
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->alpha(), 0);
    panel->remove();
    // Lets the clock run on after the removal, so that anything still scheduled for the panel
    // would show itself here.
    Loop::runFor(5);
    takeProblems(); // the toolkit alone has no rats
}

/// The flasks and the cheese along a panel's floor, wherever chance puts them, touch neither the price's slot, nor a
/// card, nor each other, and stay on the panel; and chance still moves them.
void expectOrnamentsClear(const ShopPanelParts& parts, std::set<double>& spots, const std::string& what) {
    ASSERT_EQ(parts.ornaments.size(), 2u) << what;
    for (const Rect& ornament : parts.ornaments) {
        EXPECT_TRUE(ornament.intersection(parts.priceSlot).isEmpty()) << what << ": under the price's slot";
        EXPECT_TRUE(ornament.intersection(parts.cards).isEmpty()) << what << ": on a card";
        EXPECT_GE(ornament.x, 0) << what;
        EXPECT_LE(ornament.right(), UIShopItem::ITEM_SIZE.x) << what;
        spots.insert(ornament.x);
    }
    EXPECT_TRUE(parts.ornaments[0].intersection(parts.ornaments[1]).isEmpty()) << what << ": on each other";
}

TEST_F(ShopPanels, TheOrnamentsStandClearOfThePriceAndTheCardsWhereverChancePutsThem) {
    for (const Point size : {Point{920, 270}, Point{984, 330}, Point{760, 300}}) {
        UIShopItem::ITEM_SIZE = size;
        std::set<double> itemSpots;
        std::set<double> weekSpots;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // The same twelve seeds serve for each size, so every layout can be had again.
            Random::shared().seed(seed);
            const auto item = make<ShopItemVo>(2, 30, 0);
            item->cards = {cardOfRarity(3, 1)};
            const auto panel = make<UIShopItem>(item, 2);
            screens->addChild(panel);
            panel->addEvent(UIShopItem::COMPLETE, [] {});
            panel->buildUi();
            expectOrnamentsClear(panel->parts(), itemSpots, "booster, seed " + std::to_string(seed));
            panel->remove();
            const auto week = make<UIShopWeekCard>(cardOfRarity(3, 1), 15);
            // A week panel has its parts as soon as it is made, with no call to buildUi().
            expectOrnamentsClear(week->parts(), weekSpots, "week, seed " + std::to_string(seed));
            week->remove();
        }
        // Two ornaments that never moved would leave at most two distinct places over the twelve
        // seeds, so a third proves that chance still has a say.
        EXPECT_GT(itemSpots.size(), 2u);
        EXPECT_GT(weekSpots.size(), 2u);
    }
    Loop::runFor(5);
    takeProblems(); // the toolkit alone has no rats
}

/// Relative luminance, from 0 for black to 1 for white, of a colour given as three channels from 0 to 1.
double luminance(double red, double green, double blue) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it; the weights
    // below apply to linear light only.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// The WCAG contrast ratio, the same in either order: 1 for equal luminances, and 1.05 / 0.05 = 21
// for white and black.
double contrast(double first, double second) {
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(ShopPanels, EachTabHeadsItsPanelsInItsColourAndTheTitleReadsOnIt) {
    const struct {
        int tab;
        Color tint;
    } tabs[] = {{2, 0xFF51A8}, {4, 0x45FFF1}, {5, 0x66FF00}};
    const Bitmap title = textBitmap("Virus booster", shopTitleStyle(900, 40));
    for (const auto& [tab, tint] : tabs) {
        EXPECT_EQ(tabColor(tab), tint) << tab;
        // The title as it stands on the band: its darkest pixel against the band itself.
        const auto channel = [](unsigned value) { return value / 255.0; };
        const double band = luminance(channel(redOf(tint)), channel(greenOf(tint)), channel(blueOf(tint)));
        // Starts from the band itself, so a title without any darker pixel would end at a ratio of
        // 1 and fail.
        double darkest = band;
        for (const Pixel pixel : title.pixels()) {
            const double cover = 1 - channel(alphaOf(pixel));
            // The letter's channels count as already multiplied by their alpha, so only the ground
            // is weighted. A black pixel of alpha 128 lets 1 - 128 / 255, about 0.498, of the band
            // through.
            const auto over = [&](unsigned letter, unsigned ground) {
                return channel(letter) + channel(ground) * cover;
            };
            darkest = std::min(darkest, luminance(over(redOf(pixel), redOf(tint)), over(greenOf(pixel), greenOf(tint)),
                                                  over(blueOf(pixel), blueOf(tint))));
        }
        // 4.5 is the least contrast that WCAG level AA asks of ordinary text.
        EXPECT_GE(contrast(darkest, band), 4.5) << tab;
    }
}

} // namespace
} // namespace game
