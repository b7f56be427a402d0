/*
 * Cards enter through addCard, which records them in their cell at once and then animates them to
 * its centre. Updates only collect in a queue, and a landing starts the replay. Each record is
 * handed to its card, with a degradation animation first when its values drop, and the card's
 * REVERT or UPDATED event pulls the next record. When the queue is empty, one event reports the
 * end of the placement. Cells are sprites named by column and row, and the tile, cell and
 * animation layers share one position, so coordinates carry over between them.
 */
#include "plugins/application/views/screen/ui/game/UIBoard.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/loggers/Log.h"
#include "platform/time/Random.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/SmokeRevert.h"
#include "plugins/application/views/screen/ui/game/UIDegradation.h"
#include "plugins/application/views/screen/ui/tutorial/UICaseHighlight.h"
#include "utils/Toolkit.h"

#include <fmt/format.h>

namespace game {
namespace {

/// In pixels of the largest texture definition.
constexpr double BOARD_SIZE = 1104;
constexpr double FLIGHT_SECONDS = 1;
// Seconds between a card's landing and the first queued update, longer after a local placement
// than after the opponent's.
constexpr double LOCAL_PAUSE = 1.2;
constexpr double OPPONENT_PAUSE = 0.2;
constexpr double WAIT_SECONDS = 1;
constexpr double SAMPLE_ALPHA = 0.4;
constexpr double MASK_ALPHA = 0.5;
constexpr double TRAP_WIDTH = 0.7;
constexpr int CELLS = 9;

/// The element that beats the degraded card's facing element.
Ref<UIDegradation> makeDegradation(int element, Ref<Sprite> container, Ref<UICard> card, int direction, double size) {
    switch (element) {
    case SideCard::ZOMBIE:
        return make<UIDegradationMecha>(std::move(container), std::move(card), direction, size);
    case SideCard::MECANIC:
        return make<UIDegradationRadioactif>(std::move(container), std::move(card), direction, size);
    case SideCard::RADIOACTIVE:
        return make<UIDegradationVirus>(std::move(container), std::move(card), direction, size);
    default:
        return nullptr;
    }
}

// Elements beat each other in a ring: each one beats the number just below it, and zombie closes
// the ring by beating radioactive. A neutral side, 0, neither beats nor is beaten.
bool beats(int attacker, int defender) {
    if (attacker == 0 || defender == 0)
        return false;
    return attacker - defender == 1 || (attacker == SideCard::ZOMBIE && defender == SideCard::RADIOACTIVE);
}

} // namespace

// On a board of side 3, updated cell 4 and enemy cell 5 differ by 1, so the enemy's left side, 3,
// faces the updated card. Enemy cell 7 differs by 3 and faces it with its top, 0.
int degradationDirection(int slotUpdate, int slotEnemy, int side) {
    const int difference = slotEnemy - slotUpdate;
    if (difference == 1)
        return 3;
    if (difference == -1)
        return 1;
    if (difference == side)
        return 0;
    if (difference == -side)
        return 2;
    return 4;
}

UIBoard::UIBoard(Ref<Sprite> container, int side, int localIndex, int mapId)
    : BasicStUI(std::move(container)), _side(side), _localIndex(localIndex), _mapId(mapId),
      _cards(static_cast<std::size_t>(side * side)) {}

void UIBoard::_buildUI() {
    const double size = ScaleFactor::resize(BOARD_SIZE);
    // The children are added from back to front: tiles, then cells, then animations. The tiles and
    // the animation layer ignore touches so that they don't cover the cells.
    _background = addQuad(uiContainer(), {0, 0, size, size}, BLACK, 0);
    _background->setName("boardBack");
    _tiles = uiContainer()->addChild(make<QuadBatch>());
    _tiles->setTouchable(false);
    _cellContainer = addSprite(uiContainer());
    _animationLayer = addSprite(uiContainer());
    _animationLayer->setTouchable(false);
    ui->addEventListener(TouchEvent::ENDED, callback(&UIBoard::onTouch));
}

// Must run before any card, trap or highlight is placed, because until then there are no cells and
// getBoxByID finds nothing.
void UIBoard::defineCardSize(double size) {
    if (_cardSize > 0)
        return;
    _cardSize = size;
    // Draws 1 to 4: a random 0.3 gives 2.2, cut to 2.
    if (_mapId == 0)
        _mapId = static_cast<int>(1 + Random::shared().real() * 4);
    Rect tile;
    for (int cell = 0; cell < _side * _side; ++cell) {
        // On an odd side, alternating by cell number gives a chequered pattern, since each row
        // starts on the other tile.
        const auto image = makeImage(fmt::format("board_{}_{}", _mapId, cell % 2 == 0 ? 1 : 2));
        tile = {0, 0, image->width(), image->height()};
        const double column = cell % _side;
        const double row = cell / _side;
        image->setPosition(column * tile.width, row * tile.height);
        _tiles->add(image);
        const auto box = addSprite(_cellContainer, column * tile.width, row * tile.height);
        // getPosForBox reads this name back by character position, so column and row must each
        // stay a single digit. Cell 5 on a side of 3 is named 2_1.
        box->setName(fmt::format("{}_{}", cell % _side, cell / _side));
        addQuad(box, tile, BLACK, 0);
        _cells.push_back(box);
    }
    // Half a tile, which is the centre of a cell in the cell's own coordinates. Doubling it gives
    // the cell's size wherever that is needed.
    _cardOffset = {tile.width / 2, tile.height / 2};
    const auto title = makeImage("boardTitle");
    centerIn(title, _tiles->localBounds());
    _tiles->add(title);
    centerIn(_tiles, _background->bounds());
    // Copied only after the tiles have been centred; otherwise cells and animations would sit away
    // from their tiles.
    _cellContainer->setPosition(_tiles->position());
    _animationLayer->setPosition(_tiles->position());
}

// An unknown cell gives an empty rectangle, which lessonCells filters out by its zero width.
Rect UIBoard::boxRect(int cell) const {
    const auto box = getBoxByID(cell);
    if (!box)
        return {};
    const Point corner = _cellContainer->localToGlobal(box->position());
    return {corner.x, corner.y, 2 * _cardOffset.x * ui->scaleX(), 2 * _cardOffset.y * ui->scaleY()};
}

// Swaps instead of inserting, so the child that was on top takes this cell's former depth. Cells
// are therefore found through their names and not through their child index.
void UIBoard::bringCellToFront(const Ref<Sprite>& cell) {
    if (!_cellContainer || _cellContainer->numChildren() == 0)
        return;
    _cellContainer->swapChildren(cell, _cellContainer->childAt(_cellContainer->numChildren() - 1));
}

// An unknown cell or a null card returns early, and then no landing and no end event follow.
void UIBoard::addCard(bool ftu, const Ref<UICard>& card, int position, int player, double handX) {
    const auto box = getBoxByID(position);
    if (!box || !card)
        return;
    _ftu = ftu;
    // Whatever drag showed a faded copy is over once a card is placed.
    hideSampleCard();
    for (const auto& placed : _cards)
        if (placed)
            placed->stopAnimDegrad();
    // A card resting at half its face width counts as clicked; any other x means it was dragged
    // and is already over the board.
    const bool dragged = card->x() != card->face().width / 2;
    // Taken before the card is reparented, because its position is relative to the hand until
    // then.
    const Point held = card->parent() ? card->parent()->localToGlobal(card->position()) : Point{handX, 0};
    box->addChild(card);
    card->setState(UICard::State::Full);
    bringCellToFront(box);
    // Recorded before the flight ends, so the cell already counts as taken and updates can find
    // the card by its id.
    _cards[static_cast<std::size_t>(position)] = card;
    _recentCells = {position};
    removeGlow();
    const Point centre = _cardOffset;
    if (player == 0 && dragged) {
        card->setPosition(centre);
        return landed(0);
    }
    // A clicked card comes in from the stage's left edge, the opponent's from its hand.
    card->setPosition(box->globalToLocal({player == 0 ? 0 : held.x, held.y}));
    if (player != 0)
        AudioEngine::playSound("pickCard");
    tween(card, FLIGHT_SECONDS)
        .to(prop::x, centre.x)
        .to(prop::y, centre.y)
        .ease(Ease::Out)
        .onComplete(callback(&UIBoard::landed, player == 0 ? 0 : 1));
}

// Starts the replay even when nothing is queued, so a placement without updates is reported too.
// If a replay is already running, that one reports the end and no second one is started.
void UIBoard::landed(int player) {
    if (player == 0)
        _wait = false;
    else
        AudioEngine::playSound("rollCard");
    if (!_playing) {
        _playing = true;
        gpuDelayCall(callback(&UIBoard::playQueue), player == 0 ? LOCAL_PAUSE : OPPONENT_PAUSE);
    }
}

// Only queues the record; the replay begins in landed and then feeds itself.
void UIBoard::updateCard(bool ftu, const Ref<Card>& cardData, int slotUpdate, int slotEnemy) {
    if (cardData)
        _queue.push_back({ftu, cardData, slotUpdate, slotEnemy});
}

// Plays one record per call and returns. The card's own event calls it again, so updates never
// overlap.
void UIBoard::playQueue() {
    while (!_queue.empty()) {
        const Record record = _queue.front();
        _queue.pop_front();
        for (int cell = static_cast<int>(_cards.size()) - 1; cell >= 0; --cell) {
            const auto& card = _cards[static_cast<std::size_t>(cell)];
            if (card && card->uid() == record.cardData->id) {
                _playing = true;
                return playRecord(record, cell);
            }
        }
        // An update for a card that is not on the board is skipped, so that the turn is still reported.
        Log::e(fmt::format("no card {} on the board to update", record.cardData->id), this);
    }
    // Cleared before the event, so that a listener asking playing() gets false.
    _playing = false;
    callEvent(_ftu ? STEP_FINISHED : TURN_READY);
}

// Exactly one listener, for REVERT on a change of holder or for UPDATED otherwise, resumes the
// queue. It is attached before the card runs, so the event can't be missed.
void UIBoard::playRecord(const Record& record, int cell) {
    const auto card = _cards[static_cast<std::size_t>(cell)];
    _recentCells.push_back(cell);
    bool degraded = card->hasValuesChange(*record.cardData->tabSideCard());
    // A tutorial record that names an enemy cell plays the degradation even when no side value
    // changes.
    if (record.ftu && record.slotEnemy != -1)
        degraded = true;
    card->prepareCurrentUpgradeAndRevert(degraded, record.cardData, callback(&UIBoard::onCardSwapped), _wait);
    if (card->holder != record.cardData->holder)
        card->addEventListenerOnce(UICard::REVERT, callback(&UIBoard::onCardReverted, card));
    else
        card->addEventListenerOnce(UICard::UPDATED, callback(&UIBoard::onCardUpdated, card));
    // When a degradation starts, onDegradCard runs the card later; in every other case it runs
    // here, or the queue would stall.
    if (!degraded || !startDegradation(record, card))
        card->runCurrentUpgradeAndRevert();
}

// Returns false when no animation can be shown, which tells playRecord to run the card's change at
// once.
bool UIBoard::startDegradation(const Record& record, const Ref<UICard>& card) {
    if (record.slotEnemy < 0 || record.slotEnemy >= CELLS) {
        Log::e(fmt::format("no enemy cell {} for a degradation", record.slotEnemy), this);
        return false;
    }
    const int direction = degradationDirection(record.slotUpdate, record.slotEnemy, _side);
    if (direction == 4) {
        Log::e(fmt::format("cells {} and {} are not neighbours", record.slotUpdate, record.slotEnemy), this);
        return false;
    }
    // Turns the enemy's facing side into the updated card's own: with the enemy on the right,
    // direction 3 becomes side 1, the updated card's right.
    const int element = record.cardData->getElement((direction + 2) % 4);
    const auto animation = makeDegradation(element, addSprite(_animationLayer), card, direction, _cardSize);
    if (!animation) {
        Log::e("a neutral side is not degraded", this);
        return false;
    }
    keep(animation);
    const auto enemy = getBoxByID(record.slotEnemy);
    animation->move(enemy->x() + _cardOffset.x, enemy->y() + _cardOffset.y);
    animation->addEvent(UIDegradation::DEGRAD_CARD, callback(&UIBoard::onDegradCard));
    animation->addEvent(UIDegradation::FINISH, callback(&UIBoard::onDegradFinish));
    animation->start();
    return true;
}

// Raised by the animation when the card should change. The listener is removed first so that the
// change runs once per animation.
void UIBoard::onDegradCard(const Ref<UIDegradation>& animation, const Ref<UICard>& card) {
    animation->removeEvent(UIDegradation::DEGRAD_CARD);
    card->runCurrentUpgradeAndRevert();
}

void UIBoard::onDegradFinish(const Ref<UIDegradation>& animation, const Ref<UICard>&) {
    animation->removeEvent(UIDegradation::FINISH);
    animation->destroy();
}

// Drops both listeners whichever event fired, leaving none behind to resume the queue a second
// time.
void UIBoard::stopListening(const Ref<UICard>& card) {
    card->removeEventListener(UICard::REVERT, callback(&UIBoard::onCardReverted, card));
    card->removeEventListener(UICard::UPDATED, callback(&UIBoard::onCardUpdated, card));
}

// The holder has changed by now, so the smoke is green when the local player gained the card and
// pink when the opponent did.
void UIBoard::onCardReverted(const Ref<UICard>& card) {
    stopListening(card);
    const int cell = getPosOfCard(card->uid());
    if (const auto box = getBoxByID(cell)) {
        const auto smoke = make<SmokeRevert>(card->holder == _localIndex ? "green" : "pink", _cardSize, _cardSize);
        // Centres a card-sized square in the cell: a 200 pixel cell and a 160 pixel card leave an
        // offset of 20.
        smoke->setPosition(box->x() + (2 * _cardOffset.x - _cardSize) / 2,
                           box->y() + (2 * _cardOffset.y - _cardSize) / 2);
        _cellContainer->addChild(smoke);
    }
    playQueue();
}

void UIBoard::onCardUpdated(const Ref<UICard>& card) {
    stopListening(card);
    playQueue();
}

// The card may have left the display or the board may be destroyed when this callback arrives,
// hence the first test.
void UIBoard::onCardSwapped(const Ref<UICard>& card) {
    if (destroyed() || !card->parent())
        return;
    if (const auto box = getBoxByID(getPosOfCard(card->uid())))
        bringCellToFront(box);
}

// Scales the point to cells and truncates: 450 pixels into a 900 pixel board of side 3 is 1.5, so
// column 1. Nothing is clamped here.
int UIBoard::selectBoxByPoint(Point stagePoint) const {
    const Rect area = _background->stageBounds();
    const int column = static_cast<int>((stagePoint.x - area.x) / area.width * _side);
    const int row = static_cast<int>((stagePoint.y - area.y) / area.height * _side);
    return column + row * _side;
}

Ref<Sprite> UIBoard::getBoxByID(int id) const {
    if (id < 0 || id >= static_cast<int>(_cells.size()))
        return nullptr;
    for (const auto& box : _cells)
        if (getPosForBox(box) == id)
            return box;
    return nullptr;
}

// Reverses the naming done in defineCardSize: 2_1 gives 2 + 1 * 3 = 5. A name shorter than three
// characters gives -1.
int UIBoard::getPosForBox(const Ref<Sprite>& box) const {
    const std::string& name = box->name();
    return name.size() < 3 ? -1 : (name[0] - '0') + (name[2] - '0') * _side;
}

bool UIBoard::isFreeBox(int cell) const {
    return cell >= 0 && cell < static_cast<int>(_cards.size()) && !_cards[static_cast<std::size_t>(cell)];
}

bool UIBoard::isBoxTrapped(int cell) const {
    return std::ranges::find(_trappedCells, cell) != _trappedCells.end();
}

int UIBoard::getPosOfCard(std::string_view id) const {
    for (std::size_t cell = 0; cell < _cards.size(); ++cell)
        if (_cards[cell] && _cards[cell]->uid() == id)
            return static_cast<int>(cell);
    return -1;
}

void UIBoard::addTrap(int cell, Color color) {
    const auto box = getBoxByID(cell);
    if (!box || isBoxTrapped(cell))
        return;
    const auto trap = addImage(box, "bonusRATRACE");
    trap->setTouchable(false);
    scaleToWidth(trap, TRAP_WIDTH * 2 * _cardOffset.x);
    centerIn(trap, {0, 0, 2 * _cardOffset.x, 2 * _cardOffset.y});
    trap->setColor(color);
    // Index 0 is the cell's transparent quad, so index 1 puts the trap above it and beneath a card
    // already in the cell.
    box->setChildIndex(trap, 1);
    // The two lists run in parallel: the same index must mean the same trap in both, and
    // removeTrap relies on it.
    _trappedCells.push_back(cell);
    _trapImages.push_back(trap);
}

void UIBoard::removeTrap(std::string_view cardId) {
    // A card that is not on the board gives -1, which is never a trapped cell, so nothing is
    // removed.
    const auto at = std::ranges::find(_trappedCells, getPosOfCard(cardId));
    if (at == _trappedCells.end())
        return;
    const auto index = at - _trappedCells.begin();
    UtilsDisplayGpu::destroyGpuUI(_trapImages[static_cast<std::size_t>(index)]);
    _trappedCells.erase(at);
    _trapImages.erase(_trapImages.begin() + index);
}

// Written for a three-by-three board. The column tests stop a step from wrapping into another row:
// cell 3 has no left neighbour, and cell 4 considers 3, 1, 5 and 7.
std::vector<int> UIBoard::freeNeighbours(int cell) const {
    std::vector<int> found;
    const auto consider = [&](bool exists, int neighbour) {
        if (exists && isFreeBox(neighbour))
            found.push_back(neighbour);
    };
    consider(cell % 3 != 0, cell - 1);
    consider(cell >= 3, cell - 3);
    consider((cell + 1) % 3 != 0, cell + 1);
    consider(cell < 6, cell + 3);
    return found;
}

// Asks whether the touched card, if placed on the free cell, would beat the target there. With the
// target on 4 and the free cell 5, the touched card's left side meets the target's right.
bool UIBoard::couldDegrade(const UICard& touched, int from, const UICard& target, int at) const {
    const int direction = degradationDirection(at, from, _side);
    if (direction == 4)
        return false;
    return beats(touched.getElement(direction), target.getElement((direction + 2) % 4));
}

void UIBoard::seeDegradFeedback(const Ref<UICard>& touched) {
    if (noDegrad || !touched)
        return;
    for (int cell = 0; cell < static_cast<int>(_cards.size()); ++cell) {
        const auto& card = _cards[static_cast<std::size_t>(cell)];
        if (!card)
            continue;
        // Stops the preview of the previously touched card on every card, including those of the
        // same holder that are skipped next.
        card->stopAnimDegrad();
        if (card->holder == touched->holder)
            continue;
        for (const int free : freeNeighbours(cell))
            if (couldDegrade(*touched, free, *card, cell))
                card->simulDegrade();
    }
}

std::vector<Rect> UIBoard::lessonCells() const {
    std::vector<int> cells = _recentCells;
    // Counts only while the highlight exists, so placing a card, which removes the glow, also
    // drops the forced cell from the result.
    if (_highlight && _forcedCell) {
        const int marked = getPosForBox(_forcedCell);
        cells.push_back(marked);
        const int column = marked % _side;
        // Left and right need a column test against wrapping; up and down are covered by the range
        // check below.
        const std::pair<bool, int> beside[] = {
            {column > 0, marked - 1}, {column < _side - 1, marked + 1}, {true, marked - _side}, {true, marked + _side}};
        for (const auto& [exists, neighbour] : beside)
            if (exists && neighbour >= 0 && neighbour < static_cast<int>(_cards.size()) && !isFreeBox(neighbour))
                cells.push_back(neighbour);
    }
    std::vector<Rect> rects;
    for (const int cell : cells)
        if (const Rect rect = boxRect(cell); rect.width > 0)
            rects.push_back(rect);
    return rects;
}

void UIBoard::activeBox(int cell) {
    const auto box = getBoxByID(cell);
    if (!box)
        return;
    _forcedCell = box;
    // The order sets the depth: the mask goes above all cells, then the forced cell above the
    // mask, then the highlight is built.
    activeMask();
    _cellContainer->setChildIndex(box, _cellContainer->numChildren() - 1);
    removeGlow();
    _highlight = make<UICaseHighlight>(_cellContainer, static_cast<int>(_cardSize), static_cast<int>(_cardSize));
    _highlight->move(box->x() + _cardOffset.x - _cardSize / 2, box->y() + _cardOffset.y - _cardSize / 2);
    _highlight->start();
}

void UIBoard::activeMask() {
    if (!_mask)
        _mask = addQuad(_cellContainer, {0, 0, _tiles->width(), _tiles->height()}, BLACK, MASK_ALPHA);
    // The mask only darkens; touches must still reach the cells beneath it.
    _mask->setTouchable(false);
    _cellContainer->setChildIndex(_mask, _cellContainer->numChildren() - 1);
    _mask->setVisible(true);
}

void UIBoard::disactiveMask() {
    if (_mask)
        _mask->setVisible(false);
}

// Leaves the forced cell in place, so currentBoxFTU still answers it after the glow has gone.
void UIBoard::removeGlow() {
    if (_highlight)
        _highlight->destroy();
    _highlight = nullptr;
}

void UIBoard::showSampleCard(const Ref<UICard>& card, int cell) {
    const auto box = getBoxByID(cell);
    if (!box || !card)
        return;
    // The faded copy is made once and then moves from cell to cell during a drag. hideSampleCard
    // must run before another card can be sampled.
    if (!_sample) {
        _sample = card->copyImage();
        _sample->setAlpha(SAMPLE_ALPHA);
        _sample->setTouchable(false);
    }
    box->addChild(_sample);
    _sample->setPosition(_cardOffset.x - _sample->width() / 2, _cardOffset.y - _sample->height() / 2);
}

void UIBoard::hideSampleCard() {
    if (_sample)
        UtilsDisplayGpu::destroyGpuUI(_sample);
    _sample = nullptr;
}

void UIBoard::onTouch(const Touch& touch) {
    // Holds for up to a second or until a local card lands, and is passed to each card's change
    // while it is set.
    _wait = true;
    gpuDelayCall(callback(&UIBoard::clearWait), WAIT_SECONDS);
    // Set before the event, which carries no cell itself.
    selectedBox = selectBoxByPoint(touch.position);
    callEvent(CLICK_ON_BOARD);
}

void UIBoard::tearDown() {
    removeGlow();
    // Empties the pending records before the base class takes the interface down, so a late
    // playQueue finds none to replay.
    _queue.clear();
    BasicStUI::tearDown();
}

} // namespace game
