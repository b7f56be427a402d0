#pragma once

#include "core/SpriteRemovable.h"
#include "plugins/application/model/vo/ShopItemVo.h"
#include "utils/text/Labels.h"
#include "utils/ui/NamedCallbacks.h"

namespace utils {
class BtnWhiskora;
}

namespace game {

class UICard;

/// Where a panel's price slot, its cards and its ornaments ended up, in the panel's frame.
struct ShopPanelParts {
    Rect priceSlot;
    Rect cards;
    std::vector<Rect> ornaments;
};

/// The panel that offers one booster or pack: its picture, its contents, a buy button with the price, and two card
/// pictures that keep showing cards it can give. All that does not move is flattened into one picture.
class UIShopItem : public SpriteRemovable, public NamedCallbacks {
public:
    static constexpr EventType<Ref<UIShopItem>> BUY_CARD{"UIShopItem.buyCard"};
    static constexpr EventType<> COMPLETE{"UIShopItem.complete"};
    /// Every panel's size, set by the shop before the first is built.
    static inline Point ITEM_SIZE{};

    UIShopItem(Ref<ShopItemVo> vo, int tabId);

    /// Once; calls "UIShopItem.complete" at its end and starts the card cycle.
    void buildUi();
    /// Ends the card cycle and frees the panel.
    void remove();

    /// One of the item's cards at random, never the last one drawn while another is left; null without cards.
    Ref<Card> randomCard();

    const Ref<ShopItemVo> vo;
    const int tabId;
    /// Once built.
    const ShopPanelParts& parts() const { return _parts; }

    /// True while the panel is on show.
    bool anim = false;
    bool draw = false;

private:
    struct Layout;

    void drawBackground(Sprite& canvas, Layout& layout) const;
    void drawPicture(Sprite& canvas, Layout& layout) const;
    void drawDescription(Sprite& canvas, Layout& layout) const;
    void drawCardBacks(Sprite& canvas, Layout& layout) const;
    void addBuyButton(const Layout& layout);
    void addCards(const Layout& layout);
    void showStep();
    void onShown();
    void hideStep();
    void onHidden() { later(&UIShopItem::showStep); }
    void onBuy();
    void later(void (UIShopItem::*step)());

    ShopPanelParts _parts;
    Ref<Image> _back;
    Ref<utils::BtnWhiskora> _buy;
    Ref<UICard> _staticCard;
    Ref<UICard> _movingCard;
    Ref<Card> _lastCard;
    bool _removed = false;
};

/// The colour of each tab's headers.
Color tabColor(int tabId);
/// The price and the currency's coin, drawn to fit a button.
Ref<Sprite> makePriceLabel(int price, int currency, double buttonWidth, double buttonHeight);

/// What every shop panel stands on: a cream plate with a dark border, inset from the panel's edges. Returns its place.
Rect drawShopPlate(Sprite& canvas, double width, double height);
/// How a panel's title looks: white in a dark outline, fitted to its header.
utils::TextStyle shopTitleStyle(double width, double headerHeight);
/// The band that heads a panel, in the tab's colour and the panel's width.
Ref<QuadBatch> makeShopHeader(double width, Color tint);
/// Draws the canvas into one picture of the panel's size, and frees the canvas.
Ref<Image> flattenShopPanel(const Ref<Sprite>& canvas, double width, double height);
/// The two ornaments along the plate's lower edge, put in the canvas at that index so that they stand behind what was
/// drawn after the plate. Each stands at random between two fractions of the plate's width, where it touches nothing
/// of `clearOf` nor the other one, or else at the free spot nearest to them. Returns where they stand.
std::vector<Rect> scatterShopOrnaments(Sprite& canvas, int index, const Rect& plate, std::pair<double, double> first,
                                       std::pair<double, double> second, std::vector<Rect> clearOf);

} // namespace game
