#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"

namespace utils {
class BtnWhiskora;
}

namespace game {

/// The panel of the card of the week: its picture tilted on a shadow, its name and description, and a buy button with
/// the price in the premium currency. Built whole at once, and flattened but for the button.
class UIShopWeekCard : public Sprite {
public:
    /// The card's id. Spelt as the shop has always spelt it.
    static constexpr EventType<int> BUY_WEEK_CARD{"UiShopWeekCard.buyWeekCard"};

    UIShopWeekCard(Ref<Card> card, int price);

    const Ref<Card>& card() const { return _card; }
    const ShopPanelParts& parts() const { return _parts; }
    void remove();

protected:
    void setUp() override;

private:
    struct Layout;

    void drawBackground(Sprite& canvas, Layout& layout) const;
    void drawPriceFrame(Sprite& canvas, Layout& layout) const;
    void drawCard(Sprite& canvas, Layout& layout) const;
    void drawTexts(Sprite& canvas, Layout& layout) const;
    void addBuyButton(const Layout& layout);
    void onBuy();

    Ref<Card> _card;
    int _price;
    ShopPanelParts _parts;
    Ref<Image> _back;
    Ref<utils::BtnWhiskora> _buy;
};

} // namespace game
