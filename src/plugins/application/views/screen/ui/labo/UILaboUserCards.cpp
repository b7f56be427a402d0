/*
 * Lays the player's cards out as a scrolled grid and turns touches on them into events. A draw
 * sorts the list, rebuilds the layers, then goes card by card: one reusable image and the bitmap
 * fonts fill the shared batches, while card backs and buttons become real nodes grouped by row.
 * The list belongs to the caller and must outlive its use here. Updating or deleting a card
 * changes that list but not the picture, which follows at the next refresh. Taps are ignored while
 * the grid scrolls, and the deck itself is changed by whoever listens.
 */
#include "plugins/application/views/screen/ui/labo/UILaboUserCards.h"

#include "fw/tools/insights/InsightEventCodes.h"
#include "fw/tools/insights/TrackerManager.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/text/BitmapFont.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/commands/collection/CollectionCommands.h"
#include "plugins/application/views/screen/ui/card/SideValues.h"
#include "plugins/application/views/screen/ui/labo/LaboCardButton.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/loader/ManagerRats.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/WhiskoraTheme.h"

#include "platform/ProcessState.h"
#include <algorithm>
#include <map>
#include <tuple>

namespace game {
namespace {

// Bottom to top.
constexpr const char* BACK_CARDS = "backCards";
constexpr const char* RATS_NAME = "ratsName";
constexpr const char* LVL = "lvl";
constexpr const char* NAME_FONT = "VezeduRavurBmp";
constexpr const char* LEVEL_FONT = "ArialBmp";
constexpr const char* BACK_RATS = "backRats";
constexpr const char* POWERS = "ratsPowers";
constexpr const char* BUTTONS = "buttonsContainer";
constexpr const char* UPGRADES = "upgrades";

constexpr const char* TILE = "laboCardBg";
constexpr double BACK_SHARE = 1 / 1.07;
constexpr double RAT_SHARE = 0.66;
constexpr double BUTTON_SHARE = 0.85;
/// The sockets of the values on a card's face, as shares of its width: the same as the card widget's.
constexpr double VALUE_BOX_SHARE = 1 / 6.0;
constexpr double VALUE_MARGIN_SHARE = 1 / 28.0;
/// The name's line and the level's under it, as shares of the tile's height; the card stands below them, its foot
/// where a card as wide as the tile allows would stand under the name alone.
constexpr double NAME_LINE = 0.11;
constexpr double LEVEL_LINE = 0.07;
constexpr double BACK_TOP = NAME_LINE + LEVEL_LINE;
/// The name's line starts a little down the tile, so that an accent on a capital stays inside its frame.
constexpr double TEXT_TOP = 0.015;
/// The name and the level start where the tray's dark window does, clear of its rim and rivets.
constexpr double TEXT_INSET = 0.08;
/// Wide enough for any text on one line.
constexpr double MEASURING_WIDTH = 1e5;

// On the design canvas.
constexpr double NAME_SIZE = 40;
constexpr double LEVEL_SIZE = 32;
/// No text of a cell is drawn smaller: 11 pixels at 960 by 640.
constexpr double READABLE_SIZE = 22;
constexpr double VALUE_SIZE = 50;

constexpr Color DARK_GREY = 0x333333;
/// The level, under the name, a step quieter.
constexpr Color LEVEL_COLOR = 0xD9CCD2;

// The order is the drawing order, since createLayers adds the layers one after another. Rat
// batches are numbered from 1 to match the atlas ids that drawRat looks them up by.
std::vector<std::string> layerNames() {
    std::vector<std::string> names{BACK_CARDS, RATS_NAME, LVL, BACK_RATS};
    for (int atlas = 1; atlas <= ManagerRats::nAtlas; ++atlas)
        names.push_back("rat" + std::to_string(atlas));
    names.insert(names.end(),
                 {std::string(POWERS) + CardColor::GREEN, std::string(POWERS) + CardColor::WHITE, BUTTONS, UPGRADES});
    return names;
}

// These two hold nodes that take touches, so they are sprites. The other layers are batches, and
// only their names may be given to batch().
bool isContainerLayer(const std::string& name) {
    return name == BACK_RATS || name == BUTTONS;
}

std::string levelText(const Card& card) {
    // The stage counts as levels already gained: nEvol 2 with upgrade 3 reads 2 + 3 - 1 = 4, so
    // "4/10" when maxUpgrade is 10.
    return GetTrad::getString("CARD_CHARAC_LEVEL") + " " + std::to_string(card.nEvol + card.upgrade() - 1) + "/" +
           std::to_string(card.maxUpgrade);
}

/// The width of a text on one line. The grid draws the same names and levels again and again, so each is measured once.
double lineWidth(const BitmapFont& font, const std::string& fontName, const BitmapText& text) {
    // The key leaves out the box and the colour, so callers must measure in a box wide enough not
    // to affect the result. The entries last as long as the process.
    static std::map<std::tuple<std::string, std::string, double>, double> widths;
    const auto key = std::tuple(fontName, text.text, text.size);
    if (const auto known = widths.find(key); known != widths.end())
        return known->second;
    return widths[key] = font.createText(text)->width();
}

/// The end of the card's running step, or 0.
std::int64_t timerEnd(const Card& card) {
    // A running upgrade takes precedence over an evolution.
    return card.upgradeTime != 0 ? card.upgradeTime : card.evolveTime;
}

} // namespace

// Bases are initialised before members, so SlidingPanel gets its copy of the scroll before the
// member moves it away.
UILaboUserCards::UILaboUserCards(Ref<ScrollContainer> scroll, double topOffset)
    : SlidingPanel(scroll, false, Ease::InOut), _scroll(std::move(scroll)), _topOffset(topOffset) {}

void UILaboUserCards::_buildUI() {
    const NavigationAlign& align = navigationAlign();
    // What is left of the stage under the header and above the navigation, less a gutter at each
    // end: 1000 - 100 - 80 - 50 - 2 * 10 = 750.
    const double height = stageHeight() - align.navigationHeight - align.contentTop - _topOffset - 2 * align.gutter;
    WhiskoraTheme::scrollContainerFactory(*_scroll);
    _scroll->setScrollsHorizontally(false);
    _scroll->setWidth(stageWidth() - 2 * align.navigationX);
    _scroll->setHeight(height);
    _scroll->addEventListener(ScrollContainer::SCROLL_START, callback(&UILaboUserCards::onScrollStart));
    _scroll->addEventListener(ScrollContainer::SCROLL_COMPLETE, callback(&UILaboUserCards::onScrollComplete));
    // Checked each frame, so the visible rows follow the scrolling without any event from it.
    _scroll->addEventListener(NodeEvent::ENTER_FRAME, callback(&UILaboUserCards::showRowsInSight));
    // Starts hidden, one stage width to the right.
    setVisible(false);
    setX(stageWidth());
}

void UILaboUserCards::setUserCards(Cards& cards) {
    // From here on the grid reads and edits the caller's own list.
    _cards = &cards;
    draw();
}

void UILaboUserCards::refresh() {
    if (_cards)
        draw();
}

// Needs a list: both callers make sure of it. Everything is rebuilt from nothing, so buttons,
// targets and row sprites obtained before a draw are dead after it.
void UILaboUserCards::draw() {
    sortByPower(*_cards);
    _laboCards.clear();
    // Read once, so that all cells of a draw judge their timers against the same moment.
    _now = WallClock::nowSeconds();
    clearLayers();
    createLayers();

    const NavigationAlign& align = navigationAlign();
    // The two gutters taken off come back as the four half-gutter gaps between five columns. With
    // a stage of 1000, a gutter of 20 and navigationX 30, a cell is (1000 - 40 - 60) / 5 = 180,
    // and 5 * 180 + 4 * 10 = 940 fills the scroll's width exactly.
    _backSize = (stageWidth() - 2 * align.gutter - 2 * align.navigationX - _roomLeft - _roomRight) / NB_CARDS_PER_LINE;
    // One image serves for every tile, rat and status icon: it is dressed, placed and added to a
    // batch, then reused. It exists only during a draw.
    _stamp = make<Image>();
    _nbTeamCards = 0;
    for (std::size_t i = 0; i < _cards->size(); ++i) {
        const Card& card = *(*_cards)[i];
        if (card.isTeam)
            ++_nbTeamCards;
        buildUICard(card, i, card.isTeam ? CardColor::GREEN : CardColor::WHITE);
        // Keeps the cards in drawn order, so an Upgrade button still finds its card if the list
        // changes before the next draw.
        _laboCards.push_back((*_cards)[i]);
    }
    _stamp->destroy();
    _stamp = nullptr;
    // Hides the far rows at once instead of leaving them shown until the next frame.
    showRowsInSight();
}

void UILaboUserCards::createLayers() {
    for (const std::string& name : layerNames()) {
        Ref<Node> layer;
        if (isContainerLayer(name))
            layer = make<Sprite>();
        else
            layer = make<QuadBatch>();
        layer->setName(name);
        // Several batches lie over the card backs and would otherwise catch the touches meant for
        // them.
        if (!isContainerLayer(name))
            layer->setTouchable(false);
        _scroll->addChild(layer);
        _batchs[name] = layer;
    }
}

// Buttons and touch targets go first, while the layers holding their nodes still exist. Also safe
// to run with nothing drawn, when all the collections are empty.
void UILaboUserCards::clearLayers() {
    for (const Ref<BtnBuilder>& button : _buttons)
        button->destroy();
    for (const Ref<LaboCardButton>& target : _cardsBg)
        target->destroy();
    _buttons.clear();
    _cardsBg.clear();
    _rows.clear();
    for (auto& [name, layer] : _batchs) {
        layer->removeFromParent();
        layer->destroy();
    }
    _batchs.clear();
}

Ref<QuadBatch> UILaboUserCards::batch(const std::string& name) const {
    // Throws for an unknown name, and so for any name before the first draw.
    return as<QuadBatch>(_batchs.at(name));
}

// Fills the rows up to the one asked for: cell 12 is in row 12 / 5 = 2, so rows 0 to 2 exist
// afterwards. The reference is good only until another row is added, as the vector may move.
const UILaboUserCards::Row& UILaboUserCards::rowOf(std::size_t index) {
    const std::size_t row = index / NB_CARDS_PER_LINE;
    while (_rows.size() <= row)
        _rows.push_back(
            {addSprite(as<Container>(_batchs.at(BACK_RATS))), addSprite(as<Container>(_batchs.at(BUTTONS)))});
    return _rows[row];
}

/// Rows out of sight are hidden, so that a frame does not walk the hundreds of cards that the viewport cuts away. A
/// row just beyond each edge stays, for whatever of its cards reaches over.
void UILaboUserCards::showRowsInSight() {
    // The margin is one tile at each end. With tiles of 200, a gap of 10, a scroll position of 500
    // and a viewport of 600, the limits are 300 and 1300: row 1 (210 to 410) and row 6 (from 1260)
    // show, row 0 and row 7 do not. Only backs and buttons are hidden; the batches are not split
    // by row.
    const double top = _scroll->verticalScrollPosition() - _tileHeight;
    const double bottom = _scroll->verticalScrollPosition() + _scroll->localBounds().height + _tileHeight;
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        const Rect cell = cellBounds(row * NB_CARDS_PER_LINE);
        const bool inSight = cell.bottom() > top && cell.y < bottom;
        _rows[row].backs->setVisible(inSight);
        _rows[row].buttons->setVisible(inSight);
    }
}

// Cell 7 is column 2, row 1: with cells 180 wide and 200 high, a gap of 10 and no room left aside,
// its corner is (380, 210). The sizes come from the last draw and are zero before the first card
// is built.
Rect UILaboUserCards::cellBounds(std::size_t index) const {
    const double gap = navigationAlign().gutter / 2;
    const double column = static_cast<double>(index % NB_CARDS_PER_LINE);
    const double row = static_cast<double>(index / NB_CARDS_PER_LINE);
    return {_roomLeft + column * (_backSize + gap), row * (_tileHeight + gap), _backSize, _tileHeight};
}

void UILaboUserCards::leaveRoom(double left, double right) {
    // Spares a full redraw when nothing moves. Without a list the new room is still kept, and the
    // first draw uses it.
    if (left == _roomLeft && right == _roomRight)
        return;
    _roomLeft = left;
    _roomRight = right;
    refresh();
}

void UILaboUserCards::buildUICard(const Card& card, std::size_t index, const char* state) {
    changeImage(*_stamp, TILE);
    // Scaled from the texture's width, not the image's, so whatever scale the previous card left
    // on the stamp does not matter.
    _stamp->setScale(_backSize / _stamp->texture()->width());
    // Must be set before cellBounds is asked, which places the rows by it.
    _tileHeight = _stamp->height();
    const Rect tile = cellBounds(index);
    _stamp->setPosition(tile.x, tile.y);
    batch(BACK_CARDS)->add(_stamp);

    drawTexts(card, tile);
    // A copy, so it does not depend on the vector of rows staying where it is.
    const Row row = rowOf(index);
    // The rat, the values, the button and the status icon are all placed from the rectangle
    // returned here, so the back comes before them.
    const Rect back = drawBack(card, tile, state, row.backs);
    drawRat(card, back);
    drawValues(card, back, state);
    addUpgradeButton(card, back, row.buttons);
    drawStatus(card, back);
}

/// The name at its full size on the first line, the level under it: every name and every level of the grid reads at
/// one size. Only a name too long for the whole line is set smaller, never below a readable size.
void UILaboUserCards::drawTexts(const Card& card, const Rect& tile) {
    const auto nameFont = FontsManager::getInstance().getBitmapFont(NAME_FONT);
    const auto levelFont = FontsManager::getInstance().getBitmapFont(LEVEL_FONT);
    // With either font missing, the cell gets neither text.
    if (!nameFont || !levelFont)
        return;
    const double inset = tile.width * TEXT_INSET;
    BitmapText name{.width = MEASURING_WIDTH,
                    .height = tile.height * (NAME_LINE - TEXT_TOP),
                    .text = GetTrad::getString("CARD" + std::to_string(card.cid) + "_TITLE", "cards"),
                    .size = ScaleFactor::resize(NAME_SIZE),
                    .hAlign = HAlign::Left,
                    .autoScale = false};
    BitmapText level{.width = MEASURING_WIDTH,
                     .height = tile.height * LEVEL_LINE,
                     .text = levelText(card),
                     .size = ScaleFactor::resize(LEVEL_SIZE),
                     .color = LEVEL_COLOR,
                     .hAlign = HAlign::Left,
                     .autoScale = false};
    const double room = tile.width - 2 * inset;
    const double readable = ScaleFactor::resize(READABLE_SIZE);
    for (BitmapText* text : {&name, &level}) {
        const double full =
            lineWidth(text == &name ? *nameFont : *levelFont, text == &name ? NAME_FONT : LEVEL_FONT, *text);
        // With a room of 150, a name measuring 200 at size 40 goes to 40 * 150 / 200 = 30. One
        // measuring 400 would go to 15, but the readable size wins, and the text then runs past
        // the room because neither box nor autoScale holds it back.
        if (full > room)
            text->size = std::max(readable, text->size * room / full);
    }
    nameFont->fillQuadBatch(*batch(RATS_NAME), name, tile.x + inset, tile.y + tile.height * TEXT_TOP);
    levelFont->fillQuadBatch(*batch(LVL), level, tile.x + inset, tile.y + tile.height * NAME_LINE);
}

Rect UILaboUserCards::drawBack(const Card& card, const Rect& tile, const char* state, const Ref<Sprite>& row) {
    // The picture is chosen by element and by deck state, so a card entering or leaving the deck
    // shows it only after a redraw.
    const std::string name =
        std::string("backCard") + STRING_ELEMENT.at(static_cast<std::size_t>(card.element())) + state;
    const auto back = addImage(row, name);
    // Narrower by the height of the level's line, which makes up for the card standing that much
    // lower. A cell of 180 by 200 gives 180 / 1.07 - 14, about 154, with its top at 0.18 * 200 =
    // 36.
    const double width = _backSize * BACK_SHARE - tile.height * LEVEL_LINE;
    back->setScale(width / back->texture()->width());
    back->setPosition(tile.x + wholeHalf(tile.width - back->width()), tile.y + tile.height * BACK_TOP);
    // Added in list order, so target i belongs to cell i. It reports the card's id rather than the
    // index, which could shift when the list changes.
    _cardsBg.push_back(make<LaboCardButton>(back, card.id, callback(&UILaboUserCards::setCardToDeck)));
    return {back->x(), back->y(), back->width(), back->height()};
}

void UILaboUserCards::drawRat(const Card& card, const Rect& back) {
    ManagerRats::getRat(card.cid, _stamp);
    const double limit = back.width * RAT_SHARE;
    // The tighter side decides, so the rat keeps its proportions: with a limit of 99, a rat of 120
    // by 180 gets min(0.825, 0.55) = 0.55 and becomes 66 by 99.
    const double fit = std::min(limit / _stamp->width(), limit / _stamp->height());
    // Multiplied into the present scale, because the width and height measured above already
    // include it.
    _stamp->setScale(_stamp->scaleX() * fit, _stamp->scaleY() * fit);
    _stamp->setPosition(back.x + wholeHalf(back.width - _stamp->width()),
                        back.y + wholeHalf(back.height - _stamp->height()));
    batch("rat" + std::to_string(ManagerRats::getAtlasIdByCid(card.cid)))->add(_stamp);
}

void UILaboUserCards::drawValues(const Card& card, const Rect& back, const char* state) {
    const auto font = FontsManager::getInstance().getBitmapFont("FeastBmp");
    if (!font || !card.tabSideCard())
        return;
    // Each value in the middle of its socket on the face, whatever the face's size.
    const double box = back.width * VALUE_BOX_SHARE;
    const double margin = back.width * VALUE_MARGIN_SHARE;
    const Point middle = back.center() - Point{box / 2, box / 2};
    // Top, right, bottom, left: the order must match the side numbers that getValue takes. On a
    // face 168 wide the box is 28 and the margin 6, so the right socket starts at 168 - 28 - 6 =
    // 134.
    const std::array<Point, SIDES> corners{{{middle.x, back.y + margin},
                                            {back.right() - box - margin, middle.y},
                                            {middle.x, back.bottom() - box - margin},
                                            {back.x + margin, middle.y}}};
    // There is a batch for each of the two states, so state has to be one of the colours that
    // layerNames appends.
    QuadBatch& values = *batch(std::string(POWERS) + state);
    for (int side = 0; side < SIDES; ++side)
        font->fillQuadBatch(values,
                            {.width = box,
                             .height = box,
                             .text = std::to_string(card.getValue(side)),
                             .size = ScaleFactor::resize(VALUE_SIZE),
                             .color = state == CardColor::WHITE ? DARK_GREY : WHITE},
                            corners[side].x, corners[side].y);
}

void UILaboUserCards::addUpgradeButton(const Card& card, const Rect& back, const Ref<Sprite>& row) {
    const auto button = make<BtnBuilder>(row, GetTrad::getString("LAB_ACTIONPOPUP_MAIN_UPGRADE"),
                                         callback(&UILaboUserCards::touchUpgrade, card.id), BtnBuilder::TYPE_60_VERT);
    button->data = card.id;
    // Long labels shrink the button to fit and short ones leave it alone. The fitted scale also
    // becomes the default, which createButtonUpgradeForFtu copies.
    if (button->width() > BUTTON_SHARE * _backSize) {
        button->setScale(BUTTON_SHARE * _backSize / button->width());
        button->defaultScale = button->scale();
    }
    // Undoes the offset drawBack added, to find the tile's foot again. With a tile of 200 at the
    // top and a back from 36 to 190, this gives 36 - 36 + 200 = 200, and the button goes halfway
    // between, at 195.
    const double tileBottom = back.y - _tileHeight * BACK_TOP + _tileHeight;
    button->move(back.center().x, back.bottom() + (tileBottom - back.bottom()) / 2);
    button->defaultPosition = button->ui->position();
    _buttons.push_back(button);
}

void UILaboUserCards::drawStatus(const Card& card, const Rect& back) {
    const char* icon = nullptr;
    // A timer hides the trading icon. An end equal to the present second already counts as
    // finished, and since _now is fixed at the draw, the icon changes only with the next one.
    if (const std::int64_t end = timerEnd(card); end != 0)
        icon = end > _now ? "UpgradeIcon" : "ValideUpgradeIcon";
    else if (card.trading)
        icon = "EchangeIcon";
    if (!icon)
        return;
    changeImage(*_stamp, icon);
    // Drops the scale that the rat left on the stamp.
    _stamp->setScale(1);
    // A fifth of the icon hangs over the corner: of 40 pixels, 32 lie inside and 8 outside.
    _stamp->setPosition(back.right() - _stamp->width() * 0.8, back.bottom() - _stamp->height() * 0.8);
    batch(UPGRADES)->add(_stamp);
}

void UILaboUserCards::updateCard(const Ref<Card>& card) {
    if (!_cards)
        return;
    // Replaces the entry itself, so the list then shares the object passed in, which must not be
    // null. An unknown id changes nothing.
    for (Ref<Card>& each : *_cards)
        if (each->id == card->id)
            each = card;
}

void UILaboUserCards::deleteCard(std::string_view uid) {
    if (!_cards)
        return;
    const auto found = std::ranges::find_if(*_cards, [&](const Ref<Card>& card) { return card->id == uid; });
    // An unknown id is ignored. The deleted card's cell stays on screen until a refresh, but a tap
    // on it finds no card in the list.
    if (found != _cards->end())
        _cards->erase(found);
}

std::vector<std::string> UILaboUserCards::deck() const {
    std::vector<std::string> uids;
    if (_cards)
        for (const Ref<Card>& card : *_cards)
            if (card->isTeam)
                uids.push_back(card->id);
    return uids;
}

bool UILaboUserCards::isAlreadyInDeckById(int cid) const {
    // Compares the cid, not the unique id, so a different card with the same cid counts as well.
    return _cards &&
           std::ranges::any_of(*_cards, [cid](const Ref<Card>& card) { return card->isTeam && card->cid == cid; });
}

Ref<BtnBuilder> UILaboUserCards::getUpgradeBtn(std::size_t index) const {
    return index < _buttons.size() ? _buttons[index] : nullptr;
}

Ref<BtnBuilder> UILaboUserCards::createButtonUpgradeForFtu(const Ref<BtnBuilder>& base, Callback<> onPress) {
    // Sits in the layer itself and not in a row, so it lies over the rows and is not hidden with
    // them. It is not listed in _buttons either. The layer exists only after a draw.
    const auto button =
        make<BtnBuilder>(as<Container>(_batchs.at(BUTTONS)), GetTrad::getString("LAB_ACTIONPOPUP_MAIN_UPGRADE"),
                         std::move(onPress), BtnBuilder::TYPE_60_VERT);
    button->data = base->data;
    button->setScale(base->scale());
    button->defaultScale = base->defaultScale;
    button->move(base->x(), base->y());
    return button;
}

const Cards& UILaboUserCards::cards() const {
    // Gives callers an empty list to refer to before any has been set.
    static const Cards none;
    return _cards ? *_cards : none;
}

void UILaboUserCards::onScrollStart() {
    // Keeps the end of a drag from counting as a tap on the card or button under the finger.
    _canSelect = false;
}

void UILaboUserCards::onScrollComplete() {
    _canSelect = true;
}

void UILaboUserCards::setCardToDeck(const std::string& uid) {
    if (!_canSelect || !_cards)
        return;
    const auto found = std::ranges::find_if(*_cards, [&](const Ref<Card>& card) { return card->id == uid; });
    if (found == _cards->end())
        return;
    // Holds a reference of its own, so the card survives a listener that alters the list during
    // the event.
    const Ref<Card> card = *found;
    // A tenth card is refused, while removing one still works with nine. The count is the shared
    // one that the screen keeps, not this grid's _nbTeamCards.
    if (!card->isTeam && nCardsInDeck == 9) {
        TrackerManager::getInstance().trackInsightsEID(InsightEventCodes::DECK_FULL);
        return;
    }
    TrackerManager::getInstance().trackInsightsEID(card->isTeam ? InsightEventCodes::REMOVE_CARD_FROM_DECK
                                                                : InsightEventCodes::ADD_CARD_TO_DECK);
    callEvent(SET_USER_DECK, card);
}

void UILaboUserCards::touchUpgrade(const std::string& uid) {
    if (!_canSelect)
        return;
    const auto found = std::ranges::find_if(_laboCards, [&](const Ref<Card>& card) { return card->id == uid; });
    if (found != _laboCards.end())
        callEvent(SELECT, (*found)->id);
}

void UILaboUserCards::tearDown() {
    clearLayers();
    SlidingPanel::tearDown();
}

namespace {

// The comma runs the call during static initialisation and then yields true for the constant.
const bool kept = (platform::ProcessState::keep(UILaboUserCards::nCardsInDeck), true);

} // namespace

} // namespace game
