/*
 * Declares a shop screen that is fed from outside and answers with events. Offers and the week
 * card come in through the draw methods, purchases go out as BUY_CARDS and BUY_WEEK_CARD, and
 * their outcome returns through the show methods. The panel lists, the selected tab and a few
 * flags are the state that ties these steps together.
 */
#pragma once

#include "plugins/application/model/vo/ShopItemVo.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/views/StNavigationView.h"

namespace game {

class BtnShop;
class UIOpenBooster;
class UIShopItem;
class UIShopPage;
class UIShopWeekCard;

/// The shop: four tabs of offers over a scrolling page. A purchase runs behind the loading overlay, and what was bought
/// opens over the screen.
class ShopScreen : public StNavigationView {
public:
    static constexpr const char* ID = "ShopScreen";
    static constexpr EventType<WhiskoraShareVO> SHARE{"ShopScreen.share"};
    static constexpr EventType<> READY{"ShopScreen.Ready"};
    // Raised as the tabs start to move in, before any tab is selected.
    static constexpr EventType<> SHOWN{"EventApplication.viewReady"};
    static constexpr EventType<Ref<ShopItemVo>> BUY_CARDS{"buyCards"};
    static constexpr EventType<> BUY_WEEK_CARD{"buyWeekCard"};
    static constexpr EventType<> BUY_WEEK_PROMO{"buyWeekPromo"};

    ShopScreen();

    void drawItems(const ShopItems& items);
    // A null card is ignored, and the promo tab then stays hidden.
    void drawWeekCard(const Ref<Card>& card, int price);
    /// None for a refused purchase.
    void showBoughtCards(const std::optional<Cards>& cards);
    void showWeekCard(bool bought);

    BasicStView& hide() override;

    /// The tab shown, or 0 before the first.
    int selectedTab() const { return _selectedTab; }
    void selectTab(int id);

protected:
    void _buildView() override;
    void tearDown() override;

private:
    using Panels = std::vector<Ref<UIShopItem>>;

    void drawTabs();
    void bringTabsIn();
    void selectBoosters() { selectTab(2); }
    void onTab(const Ref<BtnShop>& tab);
    // Returns the list itself, so drawItems can append to it.
    Panels& panelsOf(int tabId);
    void buildNext();
    void showPanels();
    void onBuyCard(const Ref<UIShopItem>& panel);
    void onBuyWeekCard();
    void onScrollStart() { _canBuy = false; }
    void onScrollEnd() { _canBuy = true; }
    void onBoosterShare(const WhiskoraShareVO& post) { callEvent(SHARE, post); }
    void onBoosterClosed();
    void onWeekCardClosed();
    void closeBooster();
    void closeReveal();
    void onHidden();
    double tabHeight() const;

    Panels _boosters;
    // Holds the panels of the TRIOS tab; those of PACKS are in _boosters.
    Panels _packs;
    Panels _elements;
    std::vector<Ref<BtnShop>> _tabs;
    Ref<BtnShop> _promoTab;
    Ref<UIShopPage> _page;
    Ref<UIShopWeekCard> _weekCard;
    Ref<UIOpenBooster> _booster;
    // The opened week card, null when none is on display.
    Ref<Object> _reveal;
    Ref<Container> _tabLayer;
    Ref<Container> _overlayLayer;
    int _selectedTab = 0;
    // Index of the next panel to build in the selected tab.
    std::size_t _building = 0;
    // False from the start of a scroll to its end.
    bool _canBuy = true;
    bool _firstSelection = true;
    // True while this screen has the loading display up, so it is taken down only once.
    bool _spinnerOn = false;
};

} // namespace game
