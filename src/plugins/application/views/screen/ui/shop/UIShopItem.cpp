/*
 * Builds a shop panel from a flat back and a few live parts. Plate, header, picture, texts, card
 * backs and ornaments are drawn on a temporary canvas and flattened into one image, then the buy
 * button and two stacked cards are added above it. A Layout travels through the drawing steps, and
 * each step reads measures that earlier ones left, so their order matters. Afterwards delayed
 * steps and tweens change the cards in turn, until remove raises the flag that these steps test.
 */
#include "plugins/application/views/screen/ui/shop/UIShopItem.h"

#include "platform/display/Drawing.h"
#include "platform/display/RenderTexture.h"
#include "platform/time/Random.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/ui/GraphicsUtils.h"

#include "platform/ProcessState.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace game {
namespace {

constexpr Color FRAME_FILL = 0xF4E6C8;
constexpr Color FRAME_BORDER = 0x1C0A14;
constexpr Color COUNT_COLOR = 0x28101E;
constexpr Color BEST_COLOR = 0x0E660C;
constexpr Color NO_DOUBLE_COLOR = 0xFE211F;
constexpr int TITLE_SIZE = 64;
/// Around the white title, so that it reads on the light tints of the headers.
constexpr double TITLE_OUTLINE = 5;
constexpr int DESCRIPTION_SIZE = 48;
constexpr double FADE_SECONDS = 0.5;
constexpr double MIN_WAIT = 2;
constexpr double WAIT_SPREAD = 2;

double resize(double size) {
    return ScaleFactor::resize(size);
}

/// A title that the offers also use mid-sentence, and so in lower case, heads its panel with a capital.
std::string headline(std::string title) {
    // Only the plain letters a to z are raised; a title that starts with an accented letter, a
    // digit or a capital comes back unchanged.
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

/// Between an ornament and what it keeps clear of, and between it and the plate's rounded ends.
constexpr double ORNAMENT_GAP = 8;
constexpr double PLATE_END = 30;

using Span = std::pair<double, double>;

/// The stretches of the floor where an ornament of that band may have its middle without touching what stands in the
/// band: the plate's length, less each obstacle widened by half the ornament and a gap.
std::vector<Span> freeMiddles(const Rect& plate, const Rect& band, std::span<const Rect> clearOf) {
    // With a resize factor of 1, a plate from 0 to 1000 and an ornament 100 wide, the middle may
    // lie from 80 to 920. An obstacle from 400 to 600 cuts out 342 to 658, which leaves 80 to 342
    // and 658 to 920.
    const double half = band.width / 2;
    std::vector<Span> spans{{plate.x + resize(PLATE_END) + half, plate.right() - resize(PLATE_END) - half}};
    for (const Rect& obstacle : clearOf) {
        // Obstacles wholly above or below the band, or merely touching its edge, take nothing
        // away.
        if (obstacle.y >= band.bottom() || obstacle.bottom() <= band.y)
            continue;
        const Span cut{obstacle.x - resize(ORNAMENT_GAP) - half, obstacle.right() + resize(ORNAMENT_GAP) + half};
        std::vector<Span> left;
        for (const auto& [from, to] : spans) {
            // One cut can leave a stretch whole, trim it, split it in two or remove it. Left
            // pieces go in before right ones, so the list stays ordered from left to right.
            if (from < cut.first)
                left.emplace_back(from, std::min(to, cut.first));
            if (to > cut.second)
                left.emplace_back(std::max(from, cut.second), to);
        }
        spans = std::move(left);
    }
    return spans;
}

/// The free spot nearest to `middle`; `middle` itself when nothing is free.
double nearestFree(const std::vector<Span>& free, double middle) {
    double best = middle;
    double distance = std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : free) {
        const double nearest = std::clamp(middle, from, to);
        // The strict comparison keeps the leftmost of two spots equally near.
        if (std::abs(nearest - middle) < distance) {
            distance = std::abs(nearest - middle);
            best = nearest;
        }
    }
    return best;
}

/// A middle at random where the wanted stretch and the free ones meet; if they never do, the free spot nearest the
/// wanted stretch. Draws one number either way, so that what the game draws next stays the same.
double pickMiddle(const std::vector<Span>& free, const Span& wanted) {
    const double draw = Random::shared().real();
    std::vector<Span> both;
    double length = 0;
    for (const auto& [from, to] : free)
        if (std::min(to, wanted.second) > std::max(from, wanted.first)) {
            both.emplace_back(std::max(from, wanted.first), std::min(to, wanted.second));
            length += both.back().second - both.back().first;
        }
    // The draw is a distance along the common stretches laid end to end, so longer ones are chosen
    // more often. For 100 to 150 and 300 to 350, a draw of 0.7 gives 70; the first stretch uses up
    // 50, and the remaining 20 lead to 320.
    double along = draw * length;
    for (const auto& [from, to] : both) {
        if (along <= to - from)
            return from + along;
        along -= to - from;
    }
    // With no common stretch the loop has nothing to walk, and the middle of the wanted stretch
    // serves as the aim.
    return nearestFree(free, (wanted.first + wanted.second) / 2);
}

} // namespace

// 4 and 5 are the ids BtnShop gives to TRIOS and ELEMENTS; PACKS and PROMOS take the default tint.
Color tabColor(int tabId) {
    switch (tabId) {
    case 4:
        return 0x45FFF1;
    case 5:
        return 0x66FF00;
    default:
        return 0xFF51A8;
    }
}

Rect drawShopPlate(Sprite& canvas, double width, double height) {
    const Rect plate{resize(4), 0, width - resize(8), height - resize(20)};
    Bitmap bitmap(static_cast<int>(plate.width), static_cast<int>(plate.height));
    // The outline is drawn half on each side of its path, so the path is set in by half the
    // border. A border of 6 puts the path at 3, and the line fills 0 to 6 instead of being cut at
    // the bitmap's edge.
    const double border = resize(6);
    Drawing()
        .roundRect({border / 2, border / 2, plate.width - border, plate.height - border}, resize(40),
                   Fill::solid(FRAME_FILL), {.thickness = border, .color = FRAME_BORDER})
        .drawInto(bitmap);
    addAt(canvas, Image::fromBitmap(std::move(bitmap)), plate.x);
    return plate;
}

// Takes the canvas over: it is destroyed once drawn, so the caller must have finished measuring
// and adding to it.
Ref<Image> flattenShopPanel(const Ref<Sprite>& canvas, double width, double height) {
    const auto texture = make<RenderTexture>(width, height);
    texture->draw(canvas);
    UtilsDisplayGpu::destroyGpuUI(canvas);
    return make<Image>(texture);
}

TextStyle shopTitleStyle(double width, double headerHeight) {
    return {.size = TITLE_SIZE / 4,
            .color = WHITE,
            .align = HAlign::Center,
            .maxWidth = width * 0.9,
            .maxHeight = headerHeight,
            .outline = TextOutline{.width = resize(TITLE_OUTLINE), .color = FRAME_BORDER}};
}

Ref<QuadBatch> makeShopHeader(double width, Color tint) {
    const Ref<QuadBatch> header = GraphicsUtils::create4partsImage(GpuAssets::getTexture("shopHeader"), tint);
    scaleToWidth(header, width);
    return header;
}

// The ornaments go in from `index` upwards, the second above the first. `clearOf` is a copy, which
// grows with each one placed.
std::vector<Rect> scatterShopOrnaments(Sprite& canvas, int index, const Rect& plate, Span first, Span second,
                                       std::vector<Rect> clearOf) {
    std::vector<Rect> placed;
    for (const auto& [name, range] : {std::pair{"shopPopupBottom1", first}, {"shopPopupBottom2", second}}) {
        const Ref<Image> ornament = makeImage(name);
        // Only the band's width, top and bottom count in freeMiddles; its x is not known yet and
        // stays 0.
        const Rect band{0, plate.bottom() - ornament->height(), ornament->width(), ornament->height()};
        // The range is a share of the plate's length: on a plate at 4 and 992 wide, 0.1 to 0.3
        // means 103.2 to 301.6.
        const Span wanted{plate.x + plate.width * range.first, plate.x + plate.width * range.second};
        const double middle = pickMiddle(freeMiddles(plate, band, clearOf), wanted);
        ornament->setPosition(std::floor(middle - ornament->width() / 2), band.y);
        canvas.addChildAt(ornament, index++);
        placed.push_back(ornament->bounds());
        // The second ornament thereby keeps clear of the first.
        clearOf.push_back(placed.back());
    }
    return placed;
}

Ref<Sprite> makePriceLabel(int price, int currency, double buttonWidth, double buttonHeight) {
    const auto label = make<Sprite>();
    label->setTouchable(false);
    const Ref<Image> digits =
        addText(label, std::to_string(price),
                {.format = "genericFormatBig", .maxWidth = buttonWidth * 0.6, .maxHeight = buttonHeight * 0.6});
    // Currency 1 has its own coin, and other values show the second one.
    const Ref<Image> coin = addImage(label, currency == 1 ? "credit1" : "credit2");
    scaleToHeight(coin, buttonHeight / 2);
    coin->setPosition(digits->width() + resize(8), wholeHalf(digits->height() - coin->height()));
    return label;
}

// Measures handed from step to step. buildUi sets the width and height, drawBackground the frame,
// floor, header height and buy frame, and the later steps their own parts. A step moved ahead of
// one it depends on would read values not yet set.
struct UIShopItem::Layout {
    double width;
    double height;
    double headerHeight;
    Rect frame;
    Rect buyFrame;
    Rect picture;
    Rect description;
    // The middle of the live cards; the backs are shifted from it.
    Point cards;
    double cardWidth;
    /// Where the backs of the cards and their shadows stand.
    Rect cardsArea;
    /// The canvas's index just above the plate.
    int floor;
};

UIShopItem::UIShopItem(Ref<ShopItemVo> vo, int tabId) : vo(std::move(vo)), tabId(tabId) {}

void UIShopItem::buildUi() {
    // The panel is built once; later calls do nothing.
    if (draw)
        return;
    const auto canvas = make<Sprite>();
    Layout layout{.width = ITEM_SIZE.x, .height = ITEM_SIZE.y};
    drawBackground(*canvas, layout);
    drawPicture(*canvas, layout);
    drawDescription(*canvas, layout);
    drawCardBacks(*canvas, layout);
    // The cheese keeps by the picture; the flasks stand under the cards, short of the price's slot.
    _parts = {.priceSlot = layout.buyFrame,
              .cards = layout.cardsArea,
              .ornaments = scatterShopOrnaments(*canvas, layout.floor, layout.frame, {0.1, 0.3}, {0.5, 0.7},
                                                {layout.buyFrame, layout.cardsArea, layout.description})};
    // The canvas is gone after this, so the ornaments had to be placed before. The button and the
    // cards come after, to lie above the image and remain changeable.
    _back = addChild(flattenShopPanel(canvas, layout.width, layout.height));
    addBuyButton(layout);
    addCards(layout);
    // Set before COMPLETE goes out, so that a listener calling buildUi again does not build a
    // second panel.
    draw = true;
    delegate.call(COMPLETE);
    showStep();
}

void UIShopItem::drawBackground(Sprite& canvas, Layout& layout) const {
    const double w = layout.width;
    const double h = layout.height;
    addQuad(canvas, {w * 0.01, 0, w * 0.98, h}, BLACK, 0.5);
    layout.frame = drawShopPlate(canvas, w, h);
    // Counted after the shade and the plate and before the header, so an ornament inserted here
    // later lies over the plate and under all that is drawn from now on.
    layout.floor = canvas.numChildren();
    const Ref<QuadBatch> header = makeShopHeader(w, tabColor(tabId));
    addAt(canvas, header, 0, -1);
    layout.headerHeight = header->height();

    const Ref<QuadBatch> buyFrame =
        GraphicsUtils::create4partsImage(GpuAssets::getTexture("keyPopupCadre"), tabColor(tabId), 0.5);
    const double frameScale = w * 0.25 / buyFrame->width();
    buyFrame->setScale(frameScale, frameScale / 0.9);
    const double below = layout.frame.bottom() - layout.headerHeight;
    // The slot takes at most 80 % of the height below the header. Both scales shrink by one
    // factor, which keeps its shape: with 200 below and a slot 240 high the factor is 160/240, and
    // the slot ends 160 high.
    if (buyFrame->height() > below * 0.8)
        buyFrame->setScale(buyFrame->scaleX() * below * 0.8 / buyFrame->height(),
                           below * 0.8 / buyFrame->height() * buyFrame->scaleY());
    buyFrame->setPosition(w - resize(20) - buyFrame->width(),
                          layout.headerHeight + wholeHalf(below - buyFrame->height()));
    canvas.addChild(buyFrame);
    // Read after the last scaling and move, for the texts, the button and the ornaments are placed
    // by these bounds.
    layout.buyFrame = buyFrame->bounds();

    // Id 3 reads PACK3_TITLE for a pack and BOOSTER3_TITLE for other types.
    const std::string titleKey =
        (vo->type == ShopItemVo::PACK ? "PACK" : "BOOSTER") + std::to_string(vo->id) + "_TITLE";
    const Ref<Image> title =
        addText(canvas, headline(GetTrad::getString(titleKey, "shop")), shopTitleStyle(w, layout.headerHeight));
    title->setPosition(wholeHalf(w - title->width()), wholeHalf(layout.headerHeight - title->height()));
}

void UIShopItem::drawPicture(Sprite& canvas, Layout& layout) const {
    const Ref<Image> picture =
        addImage(canvas, (vo->type == ShopItemVo::PACK ? "shopPack" : "shopBooster") + std::to_string(vo->id));
    // The picture takes a fifth of the panel's width and is stretched by half again in height. On
    // a panel 1000 wide, a texture 400 wide gets 0.5 across and 0.75 down.
    const double scale = layout.width * 0.2 / picture->texture()->width();
    picture->setScale(scale, scale * 1.5);
    if (picture->height() > layout.height * 0.9) {
        // The same factor goes to both scales, so the stretch survives the shrinking.
        const double shrink = layout.height * 0.9 / picture->height();
        picture->setScale(scale * shrink, scale * 1.5 * shrink);
    }
    picture->setPosition(resize(8), wholeHalf(layout.height - picture->height()));
    layout.picture = picture->bounds();
}

void UIShopItem::drawDescription(Sprite& canvas, Layout& layout) const {
    const auto block = make<Sprite>();
    // From the picture to 55 % of the width, which is where a card of the greatest width, 20 %
    // around a middle at 65 %, begins.
    const double room = layout.width * 0.55 - layout.picture.right();
    double next = 0;
    // Stacks one text under the previous one, centred on the block's x of 0. An empty text takes
    // up no row.
    const auto line = [&](const std::string& text, Color color) {
        if (text.empty())
            return;
        const Ref<Image> image = addText(block, text,
                                         {.font = "Arial",
                                          .size = DESCRIPTION_SIZE / 4,
                                          .color = color,
                                          .align = HAlign::Center,
                                          .bold = true,
                                          .multiLine = true,
                                          .maxWidth = room});
        image->setPosition(-image->width() / 2, next);
        next += image->height();
    };
    if (vo->type == ShopItemVo::PACK) {
        line(vo->getDescriptionText(), COUNT_COLOR);
    } else {
        line(vo->getDescriptionText(), COUNT_COLOR);
        line(vo->getBestCardsText(), BEST_COLOR);
        line(vo->getNoDoubleText(), NO_DOUBLE_COLOR);
    }
    // Shrunk before it is placed, since the vertical centring reads the block's final height. Its
    // origin is the middle of the lines, hence half the room in x.
    shrinkToFit(block, room * 0.9, layout.buyFrame.height * 1.2);
    block->setPosition(layout.picture.right() + room / 2, layout.buyFrame.center().y - block->height() / 2);
    canvas.addChild(block);
    layout.description = block->bounds();
}

void UIShopItem::drawCardBacks(Sprite& canvas, Layout& layout) const {
    // Half the panel's height caps the width, so that cards on a wide, low panel do not outgrow
    // it.
    layout.cardWidth = std::min(layout.width * 0.2, layout.height / 2);
    const double below = layout.frame.bottom() - layout.headerHeight;
    layout.cards = {layout.width * 0.65, layout.headerHeight + below / 2 - resize(20)};
    // The farthest back is drawn first and the nearest last, each up and to the left of the live
    // cards by its shift, so the three show as a pile behind them.
    for (const double shift : {16.0, 10.0, 4.0}) {
        const Ref<Image> back = makeImage("backCardGreen");
        scaleToWidth(back, layout.cardWidth);
        const Point corner =
            layout.cards - Point{back->width() / 2, back->height() / 2} - Point{resize(shift), resize(shift)};
        const Rect shadow{corner.x + resize(4), corner.y + resize(4), back->width(), back->height()};
        addQuad(canvas, shadow, BLACK, 0.3);
        addAt(canvas, back, corner.x, corner.y);
        const Rect card{corner.x, corner.y, back->width(), back->height()};
        // The first pass starts the area with its own card and shadow, and the later ones widen
        // it. The ornaments then avoid the whole pile.
        layout.cardsArea =
            layout.cardsArea.isEmpty() ? card.united(shadow) : layout.cardsArea.united(card.united(shadow));
    }
}

void UIShopItem::addBuyButton(const Layout& layout) {
    const double width = layout.buyFrame.width * 0.75;
    const double height = layout.buyFrame.height * 0.4;
    const Ref<Texture> face = WhiskoraBackgroundBtn::textureFor(GetTrad::getString("BUTTON_BUY"), width, height,
                                                                WhiskoraBackgroundBtn::COLORS_GREEN, WHITE);
    _buy = own<BtnWhiskora>(addSprite(this), face, callback(&UIShopItem::onBuy));
    // The x is the button's middle and the y its top, so only the height is halved.
    _buy->move(layout.buyFrame.center().x, layout.buyFrame.center().y - _buy->height() / 2);
    _buy->setCenteredLabelImage(makePriceLabel(vo->getPrice(), vo->getPriceType(), width, height));
}

void UIShopItem::addCards(const Layout& layout) {
    const Ref<Card> first = randomCard();
    // An item without cards gets neither live card, and showStep stops on the missing _movingCard.
    if (!first)
        return;
    _staticCard = addChild(make<UICard>(first, 0));
    // Added second, so it covers the static card. It starts out transparent with the same card,
    // and fades in and out above the other.
    _movingCard = addChild(make<UICard>(first, 0));
    for (const Ref<UICard>& card : {_staticCard, _movingCard}) {
        scaleToWidth(card, layout.cardWidth);
        card->setPosition(layout.cards);
        card->setTouchable(false);
    }
    _movingCard->setAlpha(0);
}

// Avoids the card drawn last, so two draws in a row differ whenever the item holds another card.
// With a single one that card comes back each time; with none the result stays null.
Ref<Card> UIShopItem::randomCard() {
    Cards others;
    std::ranges::copy_if(vo->cards, std::back_inserter(others),
                         [&](const Ref<Card>& card) { return card != _lastCard; });
    if (!others.empty())
        _lastCard = others[static_cast<std::size_t>(Random::shared().below(others.size()))];
    else if (!vo->cards.empty())
        _lastCard = vo->cards.front();
    return _lastCard;
}

void UIShopItem::showStep() {
    if (_removed || !_movingCard)
        return;
    // The card is swapped while the moving one is transparent, so the change is not seen.
    _movingCard->replace(randomCard());
    if (vo->cards.size() <= 1)
        return;
    // While animation is off the step keeps rescheduling itself, so the cards start changing
    // within one wait of `anim` being turned on.
    if (!anim) {
        later(&UIShopItem::showStep);
        return;
    }
    tween(_movingCard, FADE_SECONDS).to(prop::alpha, 1).onComplete(callback(&UIShopItem::onShown));
}

void UIShopItem::onShown() {
    if (_removed)
        return;
    // The moving card now covers the static one, which can change unseen and is uncovered when
    // hideStep fades the upper card out.
    _staticCard->replace(randomCard());
    later(&UIShopItem::hideStep);
}

void UIShopItem::hideStep() {
    if (_removed)
        return;
    tween(_movingCard, FADE_SECONDS).to(prop::alpha, 0).onComplete(callback(&UIShopItem::onHidden));
}

void UIShopItem::later(void (UIShopItem::*step)()) {
    // Waits from 2 seconds up to 4: a draw of 0.5 gives 3. Each wait is drawn anew, so panels side
    // by side do not change in step.
    gpuDelayCall(callback(step), MIN_WAIT + Random::shared().real() * WAIT_SPREAD);
}

void UIShopItem::onBuy() {
    dispatchEvent(BUY_CARD, refOf(this));
}

void UIShopItem::remove() {
    // Raised before destroying, because a delayed step or the end of a tween may still arrive and
    // must find the flag set before it touches the cards.
    _removed = true;
    destroy();
}

namespace {

// The call runs during static initialisation. The comma drops its result, and the constant is
// there to give the call a place to run.
const bool kept = (platform::ProcessState::keep(UIShopItem::ITEM_SIZE), true);

} // namespace

} // namespace game
