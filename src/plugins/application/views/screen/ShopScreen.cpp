/*
 * Sorts shop offers into tabs, builds each tab's panels when it is first opened, and carries a
 * purchase from the tap to the reveal of what was bought. _buildView raises READY once the page
 * and layers exist; drawItems then fills the panel lists and schedules the first selection. Taps
 * leave as events, and the results come back through showBoughtCards and showWeekCard, which put
 * the page to sleep under an overlay. drawItems has to run before drawWeekCard, because it creates
 * the promo tab that drawWeekCard reveals.
 */
#include "plugins/application/views/screen/ShopScreen.h"

#include "fw/tools/insights/TrackerManager.h"
#include "platform/display/Drawing.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/ui/shop/BtnShop.h"
#include "plugins/application/views/screen/ui/shop/GainCardReveal.h"
#include "plugins/application/views/screen/ui/shop/UIOpenBooster.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "plugins/application/views/screen/ui/shop/UIShopPage.h"
#include "plugins/application/views/screen/ui/shop/UIShopWeekCard.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

struct TabEntry {
    const char* title;
    int id;
    int insightEvent;
};
// Tabs stand from left to right in this order. drawTabs takes the last one as the promo tab, so
// PROMOS has to stay at the end. Its 0 is never sent, since selectTab returns before tracking for
// that tab.
constexpr TabEntry TABS[] = {{"SHOP_BOOSTER_TAB_TITLE", BtnShop::PACKS, 150031},
                             {"SHOP_TRIO_TAB_TITLE", BtnShop::TRIOS, 150032},
                             {"SHOP_ELEMENTAIRES_TAB_TITLE", BtnShop::ELEMENTS, 150033},
                             {"SHOP_PROMOS_TAB_TITLE", BtnShop::PROMOS, 0}};

constexpr double TAB_SECONDS = 0.5;
constexpr double TAB_STAGGER = 0.1;
// Outlasts the entrance: the fourth tab starts at 0.4 s and lands at 0.9 s, just before the first
// selection.
constexpr double FIRST_SELECTION_DELAY = 1;
constexpr double LEAVE_SECONDS = 0.3;
constexpr double PAGE_GAP = 5;
constexpr double BOTTOM_BAND = 15;

const NavigationAlign& align() {
    return UIAlign::getInstance().getNavigationAlign();
}

} // namespace

ShopScreen::ShopScreen() : StNavigationView(ID) {
    useNoTransitions();
    useAtlas("shop");
}

void ShopScreen::_buildView() {
    const double margin = align().navigationX;
    _page = own<UIShopPage>(addSprite(this), stageWidth() - margin, stageHeight());
    _page->scroller()->addEventListener(ScrollContainer::SCROLL_START, callback(&ShopScreen::onScrollStart));
    _page->scroller()->addEventListener(ScrollContainer::SCROLL_COMPLETE, callback(&ShopScreen::onScrollEnd));
    _tabLayer = addSprite(this);
    _overlayLayer = addSprite(this);
    // Raised last, since a listener may answer at once with drawItems, which needs the page and
    // both layers.
    callEvent(READY);
}

double ShopScreen::tabHeight() const {
    return _tabs.empty() ? 0 : _tabs.front()->height();
}

void ShopScreen::drawItems(const ShopItems& items) {
    _spinnerOn = true;
    showSimpleLoading();
    // The tabs must exist before the page is placed below, as tabHeight() is 0 without them.
    drawTabs();
    const double margin = align().navigationX;
    // Shared by all panels, so it is set before the first one is made.
    UIShopItem::ITEM_SIZE = {stageWidth() - 2 * margin, (stageHeight() - align().headerHeight) / 2};
    for (const Ref<ShopItemVo>& item : items) {
        // The element is tested first, so a booster that has one still goes under ELEMENTS.
        const int tab = item->element > 0                   ? BtnShop::ELEMENTS
                        : item->type == ShopItemVo::BOOSTER ? BtnShop::PACKS
                                                            : BtnShop::TRIOS;
        const auto panel = make<UIShopItem>(item, tab);
        panel->addEventListener(UIShopItem::BUY_CARD, callback(&ShopScreen::onBuyCard));
        panelsOf(tab).push_back(panel);
    }
    const double top = align().contentTop + tabHeight() + convertSize(PAGE_GAP);
    // The page starts one margin in and runs to the right edge: on a stage 1000 wide with a margin
    // of 20, it covers 20 to 1000.
    _page->move(margin, top);
    _page->scroller()->setSize(stageWidth() - margin, stageHeight() - top);

    const double band = convertSize(BOTTOM_BAND);
    Bitmap shade(static_cast<int>(std::ceil(stageWidth())), static_cast<int>(std::ceil(band)));
    Drawing()
        .rect(Rect{0, 0, stageWidth(), band}, Fill::linear({0, 0}, {0, band}, {{0, 0x1C0A14, 0}, {1, 0x1C0A14, 0.95}}))
        .drawInto(shade);
    const Ref<Image> bottom = addAt(this, Image::fromBitmap(std::move(shade)), 0, stageHeight() - band);
    // The shade lies over the foot of the page and must let touches through to the panels.
    bottom->setTouchable(false);
    // The shade was just added on top, so the overlay layer is raised again to keep reveals above
    // it.
    setChildIndex(_overlayLayer, numChildren() - 1);
    bringTabsIn();
}

void ShopScreen::drawTabs() {
    if (!_tabs.empty())
        return;
    // Four tabs and five equal margins fill the stage. With a width of 1000 and a margin of 20,
    // each tab is 225 wide, the gap comes out at 20, and the centres start at 132.5 and step by
    // 245.
    const double margin = align().navigationX;
    const double width = (stageWidth() - 5 * margin) / 4;
    const double gap = (stageWidth() - 2 * margin - 4 * width) / 3;
    double x = margin + width / 2;
    for (const TabEntry& entry : TABS) {
        const auto tab = own<BtnShop>(addSprite(_tabLayer), GetTrad::getString(entry.title, "shop"), entry.id, width);
        tab->addEvent(BtnShop::SELECT, callback(&ShopScreen::onTab));
        tab->move(x, align().headerHeight - tab->height());
        tab->ui->setAlpha(0);
        _tabs.push_back(tab);
        x += width + gap;
    }
    _promoTab = _tabs.back();
    _promoTab->hide();
}

// The hidden promo tab is moved along with the others, so it is already in place when drawWeekCard
// shows it.
void ShopScreen::bringTabsIn() {
    double delay = TAB_STAGGER;
    for (const Ref<BtnShop>& tab : _tabs) {
        tween(tab->ui, TAB_SECONDS)
            .to(prop::y, align().contentTop + tab->height() / 2)
            .to(prop::alpha, 1)
            .delay(delay)
            .ease(Ease::OutBack);
        delay += TAB_STAGGER;
    }
    gpuDelayCall(callback(&ShopScreen::selectBoosters), FIRST_SELECTION_DELAY);
    callEvent(SHOWN);
}

void ShopScreen::drawWeekCard(const Ref<Card>& card, int price) {
    if (!card)
        return;
    _weekCard = make<UIShopWeekCard>(card, price);
    _weekCard->addEventListener(UIShopWeekCard::BUY_WEEK_CARD, callback(&ShopScreen::onBuyWeekCard));
    if (_promoTab)
        _promoTab->show();
}

// The list names don't match the tab ids: TRIOS lives in _packs, while PACKS, like any other id,
// falls through to _boosters.
ShopScreen::Panels& ShopScreen::panelsOf(int tabId) {
    return tabId == BtnShop::TRIOS ? _packs : tabId == BtnShop::ELEMENTS ? _elements : _boosters;
}

void ShopScreen::onTab(const Ref<BtnShop>& tab) {
    selectTab(tab->id());
}

void ShopScreen::selectTab(int id) {
    for (const Ref<BtnShop>& tab : _tabs)
        tab->unselect();
    for (Panels* panels : {&_boosters, &_packs, &_elements})
        for (const Ref<UIShopItem>& panel : *panels)
            panel->anim = false;
    for (const Ref<BtnShop>& tab : _tabs)
        if (tab->id() == id)
            tab->select();
    _selectedTab = id;
    if (id == BtnShop::PROMOS) {
        if (_weekCard)
            _page->drawWeekCard(_weekCard);
        return;
    }
    const Panels& panels = panelsOf(id);
    // The first panel's flag stands for the whole list: once it is drawn, the tab is shown without
    // building again.
    if (!panels.empty() && !panels.front()->draw) {
        _building = 0;
        buildNext();
    } else {
        showPanels();
    }
    // The first selection of an item tab goes unreported, as it normally comes from the timer in
    // bringTabsIn and not from a tap.
    if (!std::exchange(_firstSelection, false))
        for (const TabEntry& entry : TABS)
            if (entry.id == id)
                TrackerManager::getInstance().trackInsightsEID(entry.insightEvent);
}

// Builds one panel per call and is called again by that panel's COMPLETE event, until the index
// reaches the end of the list and the page is shown. The index moves on before buildUi, so a panel
// that completes at once still leads to the next one.
void ShopScreen::buildNext() {
    const Panels& panels = panelsOf(_selectedTab);
    if (_building >= panels.size()) {
        showPanels();
        return;
    }
    const Ref<UIShopItem>& panel = panels[_building++];
    panel->addEvent(UIShopItem::COMPLETE, callback(&ShopScreen::buildNext));
    panel->buildUi();
}

void ShopScreen::showPanels() {
    _page->drawItems(panelsOf(_selectedTab));
    if (std::exchange(_spinnerOn, false))
        hideSimpleLoading();
}

// Ignored while the page scrolls, so that a drag doesn't end in a purchase, and while an opened
// booster is on display.
void ShopScreen::onBuyCard(const Ref<UIShopItem>& panel) {
    if (_canBuy && !_booster)
        callEvent(BUY_CARDS, panel->vo);
}

void ShopScreen::onBuyWeekCard() {
    if (_canBuy)
        callEvent(BUY_WEEK_CARD);
}

void ShopScreen::showBoughtCards(const std::optional<Cards>& cards) {
    if (!cards) {
        _page->ui->setTouchable(true);
        return;
    }
    _page->ui->setTouchable(false);
    closeBooster();
    _booster = own<UIOpenBooster>(addSprite(_overlayLayer), *cards);
    _booster->addEvent(UIOpenBooster::SHARE, callback(&ShopScreen::onBoosterShare));
    _booster->addEvent(UIOpenBooster::CLOSE, callback(&ShopScreen::onBoosterClosed));
}

void ShopScreen::onBoosterClosed() {
    closeBooster();
    _page->ui->setTouchable(true);
}

// The member is cleared before the destruction, so nothing called from there finds a
// half-destroyed booster.
void ShopScreen::closeBooster() {
    if (!_booster)
        return;
    _booster->removeEvent(UIOpenBooster::SHARE);
    _booster->removeEvent(UIOpenBooster::CLOSE);
    UtilsDisplayGpu::destroyGpuUI(std::exchange(_booster, nullptr));
}

// A refusal only gives touches back to the screen. After a purchase they return when the reveal
// closes, in onWeekCardClosed.
void ShopScreen::showWeekCard(bool bought) {
    if (!bought || !_weekCard) {
        setTouchable(true);
        return;
    }
    closeReveal();
    // The page sleeps under the reveal, which alone takes touches.
    _page->ui->setTouchable(false);
    _reveal = openGainCard(
        _overlayLayer, _weekCard->card(), popupContainer ? popupContainer : _overlayLayer, false,
        {.onContinue = callback(&ShopScreen::onWeekCardClosed), .onShare = callback(&ShopScreen::onBoosterShare)});
}

void ShopScreen::onWeekCardClosed() {
    closeReveal();
    _page->ui->setTouchable(true);
    setTouchable(true);
}

void ShopScreen::closeReveal() {
    UtilsDisplayGpu::destroyGpuUI(std::exchange(_reveal, nullptr));
}

// Tabs and page leave in the same 0.3 s, and the end of the page's fade reports the screen as
// hidden. The loading display goes too if no panels were shown yet.
BasicStView& ShopScreen::hide() {
    for (const Ref<BtnShop>& tab : _tabs)
        tween(tab->ui, LEAVE_SECONDS)
            .to(prop::y, align().headerHeight - tab->height() / 2)
            .to(prop::alpha, 0)
            .ease(Ease::Out);
    tween(_page->ui, LEAVE_SECONDS).to(prop::alpha, 0).onComplete(callback(&ShopScreen::onHidden));
    if (std::exchange(_spinnerOn, false))
        hideSimpleLoading();
    return *this;
}

void ShopScreen::onHidden() {
    hideComplete();
}

void ShopScreen::tearDown() {
    closeReveal();
    closeBooster();
    // Goes through all three lists, since panels of tabs that were never opened were created as
    // well.
    for (Panels* panels : {&_boosters, &_packs, &_elements})
        for (const Ref<UIShopItem>& panel : *panels) {
            panel->removeEventListeners(UIShopItem::BUY_CARD);
            panel->removeFromParent();
            panel->remove();
        }
    if (_weekCard)
        _weekCard->remove();
    StNavigationView::tearDown();
}

} // namespace game
