/*
 * Draws three items on a shop screen and checks what each tab shows, when the promotions tab
 * appears and how a scroll affects buying. The fixture attaches its listeners first, then
 * initialises the screen, lets the loop settle and only then hands over the items, so each test
 * starts with the first tab drawn. Purchases and the loading spinner are seen through events, the
 * panels by looking into the scroll container.
 */
#include "plugins/application/views/screen/ShopScreen.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "platform/time/Loop.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/views/screen/ui/shop/BtnShop.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "rules/Card.h"
#include "tests/support/Toolkit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class Shop : public testing::Test, protected test::Toolkit {
protected:
    Shop() {
        PublicChannel::getInstance().addEvent(PublicChannel::SHOW_SIMPLE_LOADING, [&](const Rect&) { spinner = true; });
        PublicChannel::getInstance().addEvent(PublicChannel::HIDE_SIMPLE_LOADING,
                                              [&](const Callback<>&) { spinner = false; });
        screen->addEvent(ShopScreen::BUY_CARDS, [&](const Ref<ShopItemVo>& item) { bought.push_back(item->id); });
        screens->addChild(screen);
        screen->initialize();
        Loop::settle();
        const auto card = make<Card>();
        card->cid = 3;
        card->rarity = 1;
        // The first argument is the id the tests look for. Item names and tab names don't run
        // parallel: the item made without a type appears under BtnShop::PACKS, and the
        // ShopItemVo::PACK one under BtnShop::TRIOS.
        const auto virus = make<ShopItemVo>(5, 0, 8, ShopItemVo::BOOSTER, 1);
        const auto gutter = make<ShopItemVo>(2, 300, 0);
        const auto pack = make<ShopItemVo>(1, 700, 0, ShopItemVo::PACK);
        for (const Ref<ShopItemVo>& item : {virus, gutter, pack})
            item->cards = {card};
        screen->drawItems({virus, gutter, pack});
        Loop::runFor(1.5);
        takeProblems(); // the toolkit alone has no sounds
    }

    Ref<ScrollContainer> page() { return UtilsDisplayGpu::findChild<ScrollContainer>(screen, "shopPage"); }
    // Ask again after each selectTab: the first child is then another panel, id 2 on the first tab
    // and id 5 under ELEMENTS.
    Ref<UIShopItem> panelShown() { return as<UIShopItem>(page()->childAt(0)); }
    /// The tabs, in their order on screen: the layer of the screen that holds one sprite for each.
    std::vector<Ref<Node>> tabs() {
        // The layer is recognised only by having exactly four children, and the first match wins.
        // With a fifth tab this finds nothing and returns an empty list, which the size check in
        // the promotions test catches.
        for (int i = 0; i < screen->numChildren(); ++i)
            if (const auto layer = as<Container>(screen->childAt(i)); layer && layer->numChildren() == 4) {
                std::vector<Ref<Node>> found;
                for (int tab = 0; tab < layer->numChildren(); ++tab)
                    found.push_back(layer->childAt(tab));
                return found;
            }
        return {};
    }

    Ref<ShopScreen> screen = make<ShopScreen>();
    std::vector<int> bought;
    bool spinner = false;
};

TEST_F(Shop, EachTabShowsItsOwnPanelsAndTheBoostersComeFirst) {
    EXPECT_EQ(screen->selectedTab(), BtnShop::PACKS);
    ASSERT_EQ(page()->numChildren(), 1);
    EXPECT_EQ(panelShown()->vo->id, 2);
    EXPECT_TRUE(panelShown()->anim);
    EXPECT_FALSE(spinner) << "once the first tab's panels are drawn";

    screen->selectTab(BtnShop::ELEMENTS);
    ASSERT_EQ(page()->numChildren(), 1);
    EXPECT_EQ(panelShown()->vo->id, 5) << "an element booster only under its own tab";
    screen->selectTab(BtnShop::TRIOS);
    EXPECT_EQ(panelShown()->vo->type, ShopItemVo::PACK);
    // Without the rats' atlases and the analytics set up, these are reported.
    takeProblems();
}

TEST_F(Shop, ThePromotionsTabComesOnlyWithAWeekCard) {
    // The nodes are taken once and checked again after drawWeekCard, so the call has to reveal the
    // existing fourth tab, not build a new one.
    const std::vector<Ref<Node>> shown = tabs();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t tab = 0; tab < 3; ++tab)
        EXPECT_TRUE(shown[tab]->visible()) << tab;
    EXPECT_FALSE(shown[3]->visible());

    screen->drawWeekCard(nullptr, 15);
    EXPECT_FALSE(shown[3]->visible()) << "no week card this week";
    const auto card = make<Card>();
    card->cid = 113;
    card->rarity = 7;
    screen->drawWeekCard(card, 15);
    EXPECT_TRUE(shown[3]->visible());
    takeProblems();
}

TEST_F(Shop, APurchaseWaitsForTheEndOfAScroll) {
    const Ref<UIShopItem> panel = panelShown();
    page()->dispatchEvent(ScrollContainer::SCROLL_START);
    // A purchase asked for during the scroll is dropped, not queued: were it kept until
    // SCROLL_COMPLETE, the list at the end would hold 2 twice.
    panel->dispatchEvent(UIShopItem::BUY_CARD, panel);
    EXPECT_TRUE(bought.empty());
    page()->dispatchEvent(ScrollContainer::SCROLL_COMPLETE);
    panel->dispatchEvent(UIShopItem::BUY_CARD, panel);
    EXPECT_EQ(bought, std::vector<int>{2});
}

} // namespace
} // namespace game
