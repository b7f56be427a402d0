/*
 * Shows one tab's panels in a scroll container. Both draw methods first empty it through clear,
 * then place and add what they are given. The scroller is made in _buildUI, so that has to run
 * before either of them.
 */
#include "plugins/application/views/screen/ui/shop/UIShopPage.h"

#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "plugins/application/views/screen/ui/shop/UIShopWeekCard.h"
#include "utils/Toolkit.h"
#include "utils/ui/WhiskoraTheme.h"

namespace game {
namespace {

constexpr double FADE_SECONDS = 0.3;
constexpr double FADE_STAGGER = 0.1;
constexpr double PANEL_GAP = 5;

} // namespace

UIShopPage::UIShopPage(Ref<Container> dpo, double width, double height)
    : BasicStUI(std::move(dpo)), _width(width), _height(height) {}

void UIShopPage::_buildUI() {
    _scroller = uiContainer()->addChild(make<ScrollContainer>(_width, _height));
    _scroller->setName("shopPage");
    WhiskoraTheme::scrollContainerFactory(*_scroller);
    _scroller->setScrollBarAlwaysShown(true);
}

void UIShopPage::clear() {
    _scroller->setVerticalScrollPosition(0);
    while (_scroller->numChildren() > 0)
        _scroller->removeChildAt(_scroller->numChildren() - 1);
}

void UIShopPage::drawItems(const std::vector<Ref<UIShopItem>>& panels) {
    clear();
    double delay = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Ref<UIShopItem>& panel = panels[i];
        // A step is the panel's height plus the gap: with 100 and 5, the third panel stands at
        // 210.
        panel->setPosition(0, static_cast<double>(i) * (UIShopItem::ITEM_SIZE.y + convertSize(PANEL_GAP)));
        panel->setAlpha(0);
        _scroller->addChild(panel);
        // The panel was made transparent above, so it stays unseen until its turn: the third
        // starts at 0.2 s and is opaque at 0.5 s.
        tween(panel, FADE_SECONDS).to(prop::alpha, 1).delay(delay);
        delay += FADE_STAGGER;
        panel->anim = true;
    }
}

void UIShopPage::drawWeekCard(const Ref<UIShopWeekCard>& panel) {
    clear();
    panel->setPosition(0, 0);
    _scroller->addChild(panel);
}

} // namespace game
