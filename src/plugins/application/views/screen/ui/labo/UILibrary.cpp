/*
 * Shows the collection as a scrolled grid in which found cards appear in colour and the others as
 * faint silhouettes. The frame is built once; the cells are drawn later, when the loading display
 * has gone. Drawing fills one batch per rat atlas and two for the texts, and records a rectangle
 * per cell. A single invisible quad takes the touches and looks the finger up among those
 * rectangles, so no cell needs a node or a listener of its own.
 */
#include "plugins/application/views/screen/ui/labo/UILibrary.h"

#include "platform/display/Quad.h"
#include "platform/text/BitmapFont.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/Toolkit.h"
#include "utils/loader/ManagerRats.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/GraphicsUtils.h"
#include "utils/ui/WhiskoraTheme.h"

namespace game {
namespace {

constexpr const char* PANEL = "LibraryBackground";
constexpr const char* BORDER = "LibraryBorder";
constexpr Color INK = 0x4F2944;
constexpr Color DISCOVERED_TINT = 0xF7F7F7;
constexpr double UNDISCOVERED_ALPHA = 0.3;

// In units of the 480 by 320 layout.
constexpr double RAT_SIZE = 70;
constexpr double ROW_PITCH = 125;
constexpr double ZONE_TOP = 20;
constexpr double ZONE_ROW = 130;
constexpr double NUMBER_SIZE = 14;
constexpr double NAME_SIZE = 10;
constexpr double TEXT_HEIGHT = 14;
constexpr double PANEL_INSET = 10;

} // namespace

UILibrary::UILibrary(Ref<Sprite> container, double topOffset)
    : SlidingPanel(std::move(container), false, Ease::Out), _topOffset(topOffset) {}

void UILibrary::_buildUI() {
    drawFrame();
    const double inset = convertFactor(PANEL_INSET);
    _scroll = addAt(uiContainer(), make<ScrollContainer>(_panel.width - 2 * inset, _panel.height - 2 * inset),
                    _panel.x + inset, _panel.y + inset);
    WhiskoraTheme::scrollContainerFactory(*_scroll);
    _scroll->setScrollsHorizontally(false);
    _scroll->setScrollBarAlwaysShown(true);
    _scroll->addEventListener(ScrollContainer::SCROLL_START, callback(&UILibrary::onScrollStart));
    _scroll->addEventListener(ScrollContainer::SCROLL_COMPLETE, callback(&UILibrary::onScrollComplete));
    setVisible(false);
    setX(stageWidth());
}

/// The panel and its two brass rails, above and, turned half a turn, below.
void UILibrary::drawFrame() {
    const NavigationAlign& align = navigationAlign();
    double width = align.grid1Width + align.gutter + align.grid2Width + align.btnPlayWidth;
    // Falls back to the stage's width less its side margins when the grid widths add up to nothing
    // or to more than fits.
    if (width <= 0 || width > stageWidth() - 2 * align.navigationX)
        width = stageWidth() - 2 * align.navigationX;
    const double height = stageHeight() - align.contentTop - _topOffset - 2 * align.gutter;
    const auto panel = addImage(uiContainer(), PANEL);
    panel->setWidth(width);
    panel->setHeight(height);
    panel->setTouchable(false);
    _panel = {0, 0, width, height};

    for (const bool below : {false, true}) {
        const auto border = addAt(uiContainer(), GraphicsUtils::create2partsImage(GpuAssets::getTexture(BORDER)));
        border->setTouchable(false);
        const double scale = width / border->width();
        border->setScale(scale);
        if (below) {
            border->setRotation(radians(180));
            // Turned half a turn about its origin, the rail extends left and up from its position,
            // hence the far corner. With a panel 400 high and a rail of 20, the position is 410
            // and the rail covers 390 to 410, centred on the panel's edge.
            border->setPosition(width, height + border->height() / 2);
        } else {
            border->setPosition(0, -border->height() / 2);
        }
    }
}

void UILibrary::showLibrary(const LibraryCards& cards) {
    _scroll->setVisible(false);
    // The cells are drawn from this callback, so the scroll stays hidden until draw shows it
    // again.
    hideSimpleLoading(callback(&UILibrary::draw, cards));
}

void UILibrary::draw(const LibraryCards& cards) {
    libraryIsEmpty = true;
    _ratBatches.clear();
    for (int atlas = 1; atlas <= ManagerRats::nAtlas; ++atlas) {
        _ratBatches.push_back(_scroll->addChild(make<QuadBatch>()));
        _ratBatches.back()->setName("batchRats" + std::to_string(atlas));
        // Touches are meant for the zone added last, not for the batches.
        _ratBatches.back()->setTouchable(false);
    }
    _numbers = _scroll->addChild(make<QuadBatch>());
    _names = _scroll->addChild(make<QuadBatch>());
    _numbers->setTouchable(false);
    _names->setTouchable(false);

    // One image is dressed anew for each rat and copied into a batch, so it can go once the cells
    // are drawn.
    const auto stamp = make<Image>();
    _ratsPositions.clear();
    for (std::size_t i = 0; i < cards.size(); ++i)
        drawCell(cards[i], i, *stamp);
    stamp->destroy();

    // Rounds up so that a part-filled last row counts: at 5 to a line, 11 cards give (11 + 4) / 5
    // = 3 rows. The zone is then 20 + 3 * 130 = 410 layout units high.
    const std::size_t rows = (cards.size() + NB_CARDS_PER_LINE - 1) / NB_CARDS_PER_LINE;
    const double zoneHeight = convertFactor(ZONE_TOP) + convertFactor(ZONE_ROW) * static_cast<double>(rows);
    // Fully transparent but still touchable, and added last so that it lies over the batches.
    _touchZone = addQuad(_scroll, {0, 0, _scroll->width(), zoneHeight}, BLACK, 0);
    _touchZone->setName("libraryTouchZone");
    _touchZone->addEventListener(TouchEvent::ENDED, callback(&UILibrary::onTouchZone));
    _scroll->setVisible(true);
}

void UILibrary::drawCell(const LibraryCard& card, std::size_t index, Image& stamp) {
    const double columnWidth = _scroll->width() / NB_CARDS_PER_LINE;
    const double left = columnWidth * static_cast<double>(index % NB_CARDS_PER_LINE);
    // The line the rats stand on, with the number and the name below it. In layout units row 0 has
    // it at 20 + 70 = 90 and row 1 at 90 + 125 = 215. Rats of different heights thus share one
    // ground line.
    const double baseLine = convertFactor(ZONE_TOP) + convertFactor(RAT_SIZE) +
                            convertFactor(ROW_PITCH) * static_cast<double>(index / NB_CARDS_PER_LINE);

    const Ref<Image> rat = resizeRat(ManagerRats::getRat(card.card->cid, refOf(&stamp)), convertFactor(RAT_SIZE));
    rat->setPosition(left + wholeHalf(columnWidth - rat->width()), baseLine - rat->height());
    // Black blots out the picture's own colours and leaves a silhouette, which the low alpha then
    // fades.
    rat->setColor(card.used ? DISCOVERED_TINT : BLACK);
    const double alpha = card.used ? 1 : UNDISCOVERED_ALPHA;
    // Atlas ids start at 1 and the batches at 0. The limit on the next line sends an id past the
    // end to the last batch, and so too an id of 0, whose -1 turns into a huge unsigned value.
    const auto atlas = static_cast<std::size_t>(ManagerRats::getAtlasIdByCid(card.card->cid) - 1);
    _ratBatches.at(std::min(atlas, _ratBatches.size() - 1))->add(rat, rat->transform(), alpha);
    // The rectangle spans the whole column but only the rat's height, so a tap beside the rat
    // counts and one on the texts below does not.
    _ratsPositions.push_back({{left, rat->y(), columnWidth, rat->height()}, card, card.used});

    const Color ink = card.used ? INK : BLACK;
    const double textHeight = convertFactor(TEXT_HEIGHT);
    if (const auto font = FontsManager::getInstance().getBitmapFont("FeastBmp"))
        font->fillQuadBatch(*_numbers,
                            {.width = columnWidth,
                             .height = textHeight,
                             .text = std::to_string(card.card->cid),
                             .size = NUMBER_SIZE * DisplayScale::coef,
                             .color = ink},
                            left, baseLine, alpha);
    // The name's box leaves 2% of the column free on each side, so neighbouring names do not
    // touch.
    if (const auto font = FontsManager::getInstance().getBitmapFont("VezeduRavurBmp"))
        font->fillQuadBatch(*_names,
                            {.width = columnWidth * 0.96,
                             .height = textHeight,
                             .text = card.name,
                             .size = NAME_SIZE * DisplayScale::coef,
                             .color = ink},
                            left + columnWidth * 0.02, baseLine + textHeight + navigationAlign().gutter / 2, alpha);
}

void UILibrary::onTouchZone(const Touch& touch) {
    // A finger lifted while the list scrolls is not a choice of card.
    if (_isScrolling || _scroll->isScrolling())
        return;
    const Point point = touch.positionIn(*_scroll);
    for (const Cell& cell : _ratsPositions) {
        if (cell.bounds.contains(point)) {
            // Stored before the event goes out, so a listener already finds the chosen card here.
            currentLibraryCard = cell.card;
            currentUsed = cell.used;
            callEvent(GET_COLLECTION_CARD_INFOS, cell.card, cell.used);
            return;
        }
    }
}

void UILibrary::tearDown() {
    _ratsPositions.clear();
    _ratBatches.clear();
    SlidingPanel::tearDown();
}

} // namespace game
