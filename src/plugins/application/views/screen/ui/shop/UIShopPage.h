#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class ScrollContainer;
}

namespace game {

class UIShopItem;
class UIShopWeekCard;

/// The shop's scrolling page, which shows the panels of one tab at a time.
class UIShopPage : public BasicStUI {
public:
    UIShopPage(Ref<Container> dpo, double width, double height);

    /// Takes out what was shown, without destroying it, and fades the panels in one after another.
    void drawItems(const std::vector<Ref<UIShopItem>>& panels);
    void drawWeekCard(const Ref<UIShopWeekCard>& panel);

    const Ref<ScrollContainer>& scroller() const { return _scroller; }

protected:
    void _buildUI() override;

private:
    void clear();

    double _width;
    double _height;
    Ref<ScrollContainer> _scroller;
};

} // namespace game
