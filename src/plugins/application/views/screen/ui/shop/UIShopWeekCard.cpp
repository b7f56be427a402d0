/*
 * Draws the plate, header, price frame, card and texts on a temporary canvas, flattens that into
 * one image, and lays a live buy button over it. The drawing steps share a Layout in which each
 * fills in places that later ones read, so their order in setUp is fixed. A press on the button
 * goes out as an event with the card's id, and remove frees the image, the button and at last the
 * panel.
 */
#include "plugins/application/views/screen/ui/shop/UIShopWeekCard.h"

#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color HEADER_TINT = 0xFFC93C;
constexpr Color TEXT_COLOR = 0x28101E;
constexpr int TITLE_SIZE = 64;
constexpr int DESCRIPTION_SIZE = 36;
constexpr double CARD_TILT = -5;

double resize(double size) {
    return ScaleFactor::resize(size);
}

} // namespace

// The measurements handed from step to step. At first only width and height are set;
// drawBackground adds the frame, floor and header height, and below() means nothing until it has.
struct UIShopWeekCard::Layout {
    double width;
    double height;
    double headerHeight;
    Rect frame;
    Rect priceBox;
    Rect picture;
    Rect texts;
    /// The canvas's index just above the plate.
    int floor;

    /// The plate's height under the header.
    double below() const { return frame.bottom() - headerHeight; }
};

UIShopWeekCard::UIShopWeekCard(Ref<Card> card, int price) : _card(std::move(card)), _price(price) {}

void UIShopWeekCard::setUp() {
    Sprite::setUp();
    const auto canvas = make<Sprite>();
    // The size is read here, so UIShopItem::ITEM_SIZE must be set before this panel is set up.
    Layout layout{.width = UIShopItem::ITEM_SIZE.x, .height = UIShopItem::ITEM_SIZE.y};
    drawBackground(*canvas, layout);
    drawPriceFrame(*canvas, layout);
    drawCard(*canvas, layout);
    drawTexts(*canvas, layout);
    // The flasks by the card, the cheese short of the price's slot.
    _parts = {.priceSlot = layout.priceBox,
              .cards = layout.picture,
              .ornaments = scatterShopOrnaments(*canvas, layout.floor, layout.frame, {0.5, 0.7}, {0.25, 0.45},
                                                {layout.priceBox, layout.picture, layout.texts})};
    // The canvas is freed by this call and must not be used after it. The button is added later,
    // which keeps it above the picture and out of the flattening.
    _back = addChild(flattenShopPanel(canvas, layout.width, layout.height));
    addBuyButton(layout);
}

void UIShopWeekCard::drawBackground(Sprite& canvas, Layout& layout) const {
    const double w = layout.width;
    layout.frame = drawShopPlate(canvas, w, layout.height);
    // The count is taken before the header is added, so ornaments put in at this index later lie
    // over the plate but under the header, the card and the texts.
    layout.floor = canvas.numChildren();
    const Ref<QuadBatch> header = makeShopHeader(w, HEADER_TINT);
    canvas.addChild(header);
    layout.headerHeight = header->height();
    const Ref<Image> title = addText(canvas, GetTrad::getString("SHOP_PROMO_WEEK_TITLE", "shop"),
                                     {.size = TITLE_SIZE / 4,
                                      // Dark, since white would melt into the cheese-yellow band.
                                      .color = TEXT_COLOR,
                                      .align = HAlign::Center,
                                      .maxWidth = w * 0.9,
                                      .maxHeight = layout.headerHeight});
    title->setPosition(wholeHalf(w - title->width()), wholeHalf(layout.headerHeight - title->height()));
}

void UIShopWeekCard::drawPriceFrame(Sprite& canvas, Layout& layout) const {
    const Ref<QuadBatch> priceFrame =
        GraphicsUtils::create4partsImage(GpuAssets::getTexture("keyPopupCadre"), HEADER_TINT, 0.5);
    // The frame takes a quarter of the panel's width, unless that makes it taller than 80% of the
    // space under the header; then the height decides. With 300 of space the limit is 240.
    scaleToWidth(priceFrame, layout.width * 0.25);
    const double below = layout.below();
    if (priceFrame->height() > below * 0.8)
        scaleToHeight(priceFrame, below * 0.8);
    priceFrame->setPosition(layout.width - resize(20) - priceFrame->width(),
                            layout.headerHeight + wholeHalf(below - priceFrame->height()));
    canvas.addChild(priceFrame);
    // Read only once the frame is scaled and placed, since the texts and the button are both laid
    // out from this box.
    layout.priceBox = priceFrame->bounds();
}

void UIShopWeekCard::drawCard(Sprite& canvas, Layout& layout) const {
    // The widget serves only to give its picture, so it is destroyed as soon as the copy is made.
    const auto widget = make<UICard>(_card, 0, CardColor::WHITE);
    const Ref<Image> picture = widget->copyImage();
    UtilsDisplayGpu::destroyGpuUI(widget);
    picture->setSmoothing(Smoothing::Trilinear);
    scaleToWidth(picture, layout.width * 0.2);
    if (picture->height() > layout.height * 0.8)
        scaleToHeight(picture, layout.height * 0.8);
    const Point cardAt{resize(40), layout.headerHeight + wholeHalf(layout.below() - picture->height()) + resize(12)};
    // The shadow joins the canvas here and the picture only at the end, which puts the shadow
    // underneath. It takes its size from the picture, so the picture must be scaled first.
    const Ref<Quad> shadow = addQuad(canvas, {0, 0, picture->width(), picture->height()}, BLACK, 0.3);
    for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{shadow, picture}) {
        node->setRotation(radians(CARD_TILT));
        node->setPosition(cardAt);
    }
    // The loop has put the shadow exactly where the card is, so it is shifted down and right
    // afterwards to show.
    shadow->setPosition(cardAt + Point{resize(8), resize(8)});
    canvas.addChild(picture);
    // Taken after the tilt and with the shadow included, so that the texts and ornaments keep
    // clear of both.
    layout.picture = picture->bounds().united(shadow->bounds());
}

// Fits the name and description between the card and the price frame, so both of those must be
// drawn first.
void UIShopWeekCard::drawTexts(Sprite& canvas, Layout& layout) const {
    const auto block = addSprite(canvas);
    const std::string stem = "CARD" + std::to_string(_card->cid);
    const Ref<Image> name = addText(block, GetTrad::getString(stem + "_TITLE", "cards"),
                                    {.size = TITLE_SIZE / 4,
                                     .color = TEXT_COLOR,
                                     .align = HAlign::Center,
                                     .maxWidth = layout.frame.width * 0.3,
                                     .maxHeight = layout.priceBox.height * 0.425});
    // The name and the description are each centred on x = 0 of the block, so the block's own x
    // becomes their common middle line.
    name->setX(-name->width() / 2);
    const Ref<Image> description = addText(block, GetTrad::getString(stem + "_DESCRIPTION", "cards"),
                                           {.font = "Arial",
                                            .size = DESCRIPTION_SIZE / 4,
                                            .color = TEXT_COLOR,
                                            .align = HAlign::Center,
                                            .bold = true,
                                            .multiLine = true,
                                            .maxWidth = layout.width * 0.4,
                                            .maxHeight = layout.height / 2});
    description->setPosition(-description->width() / 2, name->height() + resize(16));
    const double textLeft = layout.picture.right() + resize(20);
    // With margins of 20, a card that ends at 200 and a price box that starts at 500 leave the
    // texts 260, from 220 to 480, with their middle at 350.
    const double textRoom = layout.priceBox.x - textLeft - resize(20);
    // Shrinking comes before placing, because the block's final height is needed to centre it on
    // the price box.
    shrinkToFit(block, textRoom, layout.below() * 0.9);
    block->setPosition(textLeft + textRoom / 2, layout.priceBox.center().y - block->height() / 2);
    layout.texts = block->bounds();
}

void UIShopWeekCard::addBuyButton(const Layout& layout) {
    const Rect& priceBox = layout.priceBox;
    const double buttonWidth = priceBox.width * 0.75;
    const double buttonHeight = priceBox.height * 0.4;
    const Ref<Texture> face = WhiskoraBackgroundBtn::textureFor(
        GetTrad::getString("BUTTON_BUY"), buttonWidth, buttonHeight, WhiskoraBackgroundBtn::COLORS_GREEN, WHITE);
    _buy = make<BtnWhiskora>(addSprite(this), face, callback(&UIShopWeekCard::onBuy));
    _buy->move(priceBox.center().x, priceBox.center().y - _buy->height() / 2);
    const Ref<Sprite> label = makePriceLabel(_price, 2, buttonWidth, buttonHeight);
    _buy->setLabelImage(label);
    // The label's middle stands at 45% of the button's height, a little above centre: on a button
    // 100 high, a label 30 high starts at 30.
    label->setPosition(-label->width() / 2, _buy->height() * 0.45 - label->height() / 2);
}

// Only announces the wish to buy; the panel itself stays as it is.
void UIShopWeekCard::onBuy() {
    dispatchEvent(BUY_WEEK_CARD, _card->cid);
}

// The parts go before the panel, and their references are cleared so that it keeps no hold on what
// was destroyed. The panel comes last, as its members are still used until then.
void UIShopWeekCard::remove() {
    UtilsDisplayGpu::destroyGpuUI(_back);
    UtilsDisplayGpu::destroyGpuUI(_buy);
    _back = nullptr;
    _buy = nullptr;
    UtilsDisplayGpu::destroyGpuUI(this);
}

} // namespace game
