#include "plugins/application/views/screen/ui/shop/UIShopWeekCard.h"

#include "platform/display/Drawing.h"
#include "platform/display/RenderTexture.h"
#include "platform/time/Random.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color FRAME_FILL = 0xF4E6C8;
constexpr Color FRAME_BORDER = 0x1C0A14;
constexpr Color HEADER_TINT = 0xFFC93C;
constexpr Color TEXT_COLOR = 0x28101E;
constexpr int TITLE_SIZE = 64;
constexpr int DESCRIPTION_SIZE = 36;
constexpr double CARD_TILT = -5;

double resize(double size) {
    return ScaleFactor::resize(size);
}

double randomPlace(double width, double from, double to) {
    return std::floor(width * Random::shared().real(from, to));
}

} // namespace

UIShopWeekCard::UIShopWeekCard(Ref<Card> card, int price) : _card(std::move(card)), _price(price) {}

void UIShopWeekCard::setUp() {
    Sprite::setUp();
    const double w = UIShopItem::ITEM_SIZE.x;
    const double h = UIShopItem::ITEM_SIZE.y;
    const auto canvas = make<Sprite>();

    const Rect frame{resize(4), 0, w - resize(8), h - resize(20)};
    Bitmap plate(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const double border = resize(6);
    Drawing()
        .roundRect({border / 2, border / 2, frame.width - border, frame.height - border}, resize(40),
                   Fill::solid(FRAME_FILL), {.thickness = border, .color = FRAME_BORDER})
        .drawInto(plate);
    addAt(canvas, Image::fromBitmap(std::move(plate)), frame.x);

    const Ref<QuadBatch> header = GraphicsUtils::create4partsImage(GpuAssets::getTexture("shopHeader"), HEADER_TINT);
    scaleToWidth(header, w);
    canvas->addChild(header);
    const double headerHeight = header->height();
    const Ref<Image> title = addText(canvas, GetTrad::getString("SHOP_PROMO_WEEK_TITLE", "shop"),
                                     {.size = TITLE_SIZE / 4,
                                      // Dark, since white would melt into the cheese-yellow band.
                                      .color = TEXT_COLOR,
                                      .align = HAlign::Center,
                                      .maxWidth = w * 0.9,
                                      .maxHeight = headerHeight});
    title->setPosition(wholeHalf(w - title->width()), wholeHalf(headerHeight - title->height()));

    for (const auto& [name, from, to] : {std::tuple{"shopPopupBottom1", 0.7, 0.9}, {"shopPopupBottom2", 0.1, 0.3}}) {
        const Ref<Image> decoration = addImage(canvas, name);
        decoration->setPosition(frame.x + randomPlace(frame.width, from, to) - decoration->width() / 2,
                                frame.bottom() - decoration->height());
    }

    const Ref<QuadBatch> priceFrame =
        GraphicsUtils::create4partsImage(GpuAssets::getTexture("keyPopupCadre"), HEADER_TINT, 0.5);
    scaleToWidth(priceFrame, w * 0.25);
    const double below = frame.bottom() - headerHeight;
    if (priceFrame->height() > below * 0.8)
        scaleToHeight(priceFrame, below * 0.8);
    priceFrame->setPosition(w - resize(20) - priceFrame->width(),
                            headerHeight + wholeHalf(below - priceFrame->height()));
    canvas->addChild(priceFrame);
    const Rect priceBox = priceFrame->bounds();

    const auto widget = make<UICard>(_card, 0, CardColor::WHITE);
    const Ref<Image> picture = widget->copyImage();
    UtilsDisplayGpu::destroyGpuUI(widget);
    picture->setSmoothing(Smoothing::Trilinear);
    scaleToWidth(picture, w * 0.2);
    if (picture->height() > h * 0.8)
        scaleToHeight(picture, h * 0.8);
    const Point cardAt{resize(40), headerHeight + wholeHalf(below - picture->height()) + resize(12)};
    const Ref<Quad> shadow = addQuad(canvas, {0, 0, picture->width(), picture->height()}, BLACK, 0.3);
    for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{shadow, picture}) {
        node->setRotation(radians(CARD_TILT));
        node->setPosition(cardAt);
    }
    shadow->setPosition(cardAt + Point{resize(8), resize(8)});
    canvas->addChild(picture);

    const auto block = addSprite(canvas);
    const std::string stem = "CARD" + std::to_string(_card->cid);
    const Ref<Image> name = addText(block, GetTrad::getString(stem + "_TITLE", "cards"),
                                    {.size = TITLE_SIZE / 4,
                                     .color = TEXT_COLOR,
                                     .align = HAlign::Center,
                                     .maxWidth = frame.width * 0.3,
                                     .maxHeight = priceBox.height * 0.425});
    name->setX(-name->width() / 2);
    const Ref<Image> description = addText(block, GetTrad::getString(stem + "_DESCRIPTION", "cards"),
                                           {.font = "Arial",
                                            .size = DESCRIPTION_SIZE / 4,
                                            .color = TEXT_COLOR,
                                            .align = HAlign::Center,
                                            .bold = true,
                                            .multiLine = true,
                                            .maxWidth = w * 0.4,
                                            .maxHeight = h / 2});
    description->setPosition(-description->width() / 2, name->height() + resize(16));
    const double textLeft = picture->bounds().right() + resize(20);
    const double textRoom = priceBox.x - textLeft - resize(20);
    shrinkToFit(block, textRoom, below * 0.9);
    block->setPosition(textLeft + textRoom / 2, priceBox.center().y - block->height() / 2);

    const auto texture = make<RenderTexture>(w, h);
    texture->draw(canvas);
    UtilsDisplayGpu::destroyGpuUI(canvas);
    _back = addChild(make<Image>(texture));

    const double buttonWidth = priceBox.width * 0.75;
    const double buttonHeight = priceBox.height * 0.4;
    const Ref<Texture> face = WhiskoraBackgroundBtn::textureFor(
        GetTrad::getString("BUTTON_BUY"), buttonWidth, buttonHeight, WhiskoraBackgroundBtn::COLORS_GREEN, WHITE);
    _buy = make<BtnWhiskora>(addSprite(this), face, callback(&UIShopWeekCard::onBuy));
    _buy->move(priceBox.center().x, priceBox.center().y - _buy->height() / 2);
    const Ref<Sprite> label = makePriceLabel(_price, 2, buttonWidth, buttonHeight);
    _buy->setLabelImage(label);
    label->setPosition(-label->width() / 2, _buy->height() * 0.45 - label->height() / 2);
}

void UIShopWeekCard::onBuy() {
    dispatchEvent(BUY_WEEK_CARD, _card->cid);
}

void UIShopWeekCard::remove() {
    UtilsDisplayGpu::destroyGpuUI(_back);
    UtilsDisplayGpu::destroyGpuUI(_buy);
    _back = nullptr;
    _buy = nullptr;
    UtilsDisplayGpu::destroyGpuUI(this);
}

} // namespace game
