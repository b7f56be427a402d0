#include "plugins/application/views/tutorial/FTUView.h"

#include "fw/tools/loggers/Log.h"
#include "platform/ProcessState.h"
#include "platform/data/Xml.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/boss/Zuvo.h"
#include "plugins/application/views/screen/ui/shop/UIOpenBooster.h"
#include "plugins/application/views/screen/ui/tutorial/GiveCards.h"
#include "plugins/application/views/screen/ui/tutorial/GiveCurrency.h"
#include "plugins/application/views/screen/ui/tutorial/UIAnimArrow.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "plugins/application/views/screen/ui/tutorial/UIChangePseudo.h"
#include "plugins/application/views/screen/ui/tutorial/UIFtuEffect.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnNavigation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace game {
namespace {

/// The room that a bubble is given, as shares of the stage: it takes as much of it as its words need, and a sentence
/// of the longer languages sets in lines of a few words each.
constexpr double BUBBLE_WIDTH = 0.32;
constexpr double BUBBLE_HEIGHT = 0.49;
constexpr double BUBBLE_SPACE_WIDTH = 620;
constexpr double BUBBLE_SPACE_HEIGHT = 600;
/// How far the bubble's centre keeps from the host, in bubble widths.
constexpr double BUBBLE_GAP = 0.58;
constexpr double PERSO_HEIGHT = 0.76;
/// Places tried for a bubble on the duel board: this many across the stage's width, as many per that step down.
constexpr double BUBBLE_GRID = 48;
/// The narrower bubbles tried on the duel board when the tall one hides what the lesson is about, as shares of its
/// width.
constexpr double BUBBLE_NARROWING[] = {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.45};
/// Halvings of the last step that find the narrowest bubble that still reads well, for a column just so wide.
constexpr int NARROWEST_STEPS = 5;
/// How much wider a bubble is tried at each step when its sentence sets in too many lines, and how wide it may grow,
/// as a share of the stage's width.
constexpr double BUBBLE_WIDENING = 1.1;
constexpr double BUBBLE_WIDEST = 0.5;
/// Beside the laboratory's card popup: the gap between the host's column, the popup and the stage's edges, in design
/// pixels, and how long the host and the popup take to make room.
constexpr double ROOM_MARGIN = 8;
constexpr double ROOM_SECONDS = 0.3;
constexpr double ROOM_RETRY = 0.1;
/// How often a bubble that waits for a banner to go, for the deck to show or for the map to stand still, looks again.
constexpr double WAIT_LOOK = 0.1;
/// How far a map's point may move between two looks and still stand still, scaled as the margins are.
constexpr double MAP_STILL = 2;
constexpr double GIVE_CARDS_X = 0.38;
constexpr double GIVE_CARDS_Y = 0.3;
constexpr int HOST = 1;
constexpr int IN_ANIM = 0;
constexpr int OUT_ANIM = 1;
constexpr int STAY_ANIM = 2;
/// The grid's first cards, which make the strongest deck.
constexpr int OPTI_TEAM = 5;

Rect boxAround(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// Whether the points have come or gone, or one of them has moved further than `still` (a point that pulses stays).
bool movedAway(const std::vector<Rect>& now, const std::vector<Rect>& before, double still) {
    if (now.size() != before.size())
        return true;
    for (std::size_t index = 0; index < now.size(); ++index) {
        const Point a = now[index].center();
        const Point b = before[index].center();
        if (std::abs(a.x - b.x) > still || std::abs(a.y - b.y) > still)
            return true;
    }
    return false;
}

/// The centre nearest to `spot` of a box of that size inside the area, or the area's centre for a larger one.
Point centreWithin(Point spot, double width, double height, const Rect& area) {
    const auto along = [](double value, double half, double low, double high) {
        return high - low < 2 * half ? (low + high) / 2 : std::clamp(value, low + half, high - half);
    };
    return {along(spot.x, width / 2, area.x, area.right()), along(spot.y, height / 2, area.y, area.bottom())};
}

} // namespace

FTUView::Widgets FTUView::widgets{
    .makeArrow = [](int rotation) -> Ref<Node> { return make<UIAnimArrow>(rotation); },
    .openBooster = [](const Ref<Container>& container, const Cards& cards, Callback<> onClose) -> Ref<Object> {
        const auto booster = make<UIOpenBooster>(container, cards, "booster", false);
        booster->addEvent(UIOpenBooster::CLOSE, onClose);
        return booster;
    }};

namespace {

// Tests put their own in place.
const bool kept = (platform::ProcessState::keep(FTUView::widgets), true);

} // namespace

FTUView::FTUView(const Ref<StNavigationView>& currentScreen) : StNavigationView(ID), _currentScreen(currentScreen) {}

/// What waited for the screen to be known is done now: the board's rules hidden, the bubble moved clear.
void FTUView::setCurrentScreen(const Ref<StNavigationView>& screen) {
    _currentScreen = screen;
    fitHost();
    leaveHostRoom();
    if (_shifumiRules)
        standInForHeaderRules();
    if (_bubble && screenAs<FTUGameTarget>())
        placeBubble(_bubblePosition);
    callEvent(SCREEN_SHOWN);
}

void FTUView::init(const FTUStatus& status, bool pushMode) {
    _push = pushMode;
    _all = make<Quad>(stageWidth(), stageHeight(), BLACK);
    _all->setAlpha(0);
    _all->setTouchable(false);
    addChildAt(_all, 0);
    _bubbleSizeWidth = BUBBLE_WIDTH * stageWidth();
    _bubbleSizeHeight = BUBBLE_HEIGHT * stageHeight();
    _ftuObj = status;
    callEvent(DISPLAY_TUTORIAL, _ftuObj.step);
}

void FTUView::resume(const FTUStatus& status) {
    _push = true;
    setTouchable(true);
    _ftuObj = status;
    callEvent(DISPLAY_TUTORIAL, _ftuObj.step);
}

void FTUView::advance() {
    advanceStep(_step);
}

bool FTUView::advanceStep(int step) {
    if (destroyed() || step != _step || _advanced == step)
        return false;
    _advanced = step;
    callEvent(NEXT_TUTORIAL);
    return true;
}

Ref<Header> FTUView::header() const {
    if (const Ref<Header> known = _header.lock())
        return known;
    for (Container* layer = parent(); layer; layer = layer->parent())
        if (const Ref<Header> found = layer->childByName<Header>("_header")) {
            _header = found;
            return found;
        }
    return nullptr;
}

void FTUView::onTop(AnyNode node) {
    if (node.pointer)
        Sprite::addChild(node);
}

void FTUView::characterAndBubbleOnTop() {
    onTop(_perso);
    onTop(_bubble);
}

void FTUView::addPerso(int perso, int pose, int animation, int side) {
    if (!_perso) {
        if (animation == OUT_ANIM || perso != HOST)
            return;
        _perso = make<Zuvo>(std::clamp(pose, 1, 4));
        fitHost();
        onTop(_perso);
        if (animation == STAY_ANIM)
            animation = IN_ANIM;
    }
    if (pose >= 1 && pose <= 4 && _perso->pose() != pose)
        _perso->moveZuvo(pose);
    if (animation == IN_ANIM && stage() && _perso->status() != "Zuvo.shown") {
        _perso->setPosition(hostPlace(side));
        _perso->show(side);
    } else if (animation == OUT_ANIM) {
        slideOut(side);
    }
    leaveHostRoom();
}

/// Three quarters of the stage tall on its bottom edge. On the duel board, where his figure would cover cards, his head
/// alone in the corner that the board leaves him; in the lobby, his figure in the column beside its panels.
void FTUView::fitHost() {
    if (!_perso)
        return;
    const Rect corner = hostCorner();
    const bool head = !corner.isEmpty() && screenAs<FTUGameTarget>();
    _perso->showHeadAlone(head);
    const double margin = ROOM_MARGIN * DisplayScale::scale;
    if (head) {
        scaleToHeight(_perso, corner.height - 2 * margin);
        if (_perso->width() > corner.width - 2 * margin)
            scaleToWidth(_perso, corner.width - 2 * margin);
    } else {
        scaleToHeight(_perso, PERSO_HEIGHT * stageHeight());
        if (!corner.isEmpty() && _perso->width() > corner.width - margin)
            scaleToWidth(_perso, corner.width - margin);
    }
    if (_perso->status() == Zuvo::SHOWN.name && !_hostHome)
        _perso->setPosition(hostPlace(_perso->direction()));
}

/// The room that a screen leaves the host, in stage coordinates, or empty where he stands on the bottom edge.
Rect FTUView::hostCorner() const {
    if (const FTUGameTarget* board = screenAs<FTUGameTarget>())
        return board->hostCorner();
    if (const FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>()) {
        double right = 0;
        for (const Rect& panel : lobby->panels())
            right = std::max(right, panel.right());
        const double top = navigationAlign().headerHeight;
        if (right > 0 && right < stageWidth())
            return {right, top, stageWidth() - right, stageHeight() - top};
    }
    return {};
}

/// The sprite's place for a slide from that side, its drawing then sliding in by its own width: just outside the
/// stage's bottom corner, or where his head shows in the board's corner.
Point FTUView::hostPlace(int side) const {
    const double width = _perso->width();
    if (const Rect corner = hostCorner(); !corner.isEmpty() && _perso->headAlone()) {
        const double margin = ROOM_MARGIN * DisplayScale::scale;
        return {side == Zuvo::FROM_RIGHT ? corner.right() - margin : corner.x + margin - width, corner.y + margin};
    }
    return {side == Zuvo::FROM_RIGHT ? stageWidth() : -width, stageHeight() - _perso->height()};
}

void FTUView::leaveHostRoom() {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (!labo)
        return;
    const bool standing = _perso && _perso->status() != Zuvo::HIDDEN.name && !destroyed();
    const double room = standing ? _perso->width() : 0;
    const bool left = standing && _perso->direction() == Zuvo::FROM_LEFT;
    labo->leaveRoomForHost(left ? room : 0, left ? 0 : room);
}

void FTUView::clearPersoFTU(int side) {
    if (_perso)
        slideOut(side);
}

void FTUView::slideOut(int side) {
    _perso->addEventListenerOnce(Zuvo::HIDDEN, callback(&FTUView::onPersoHidden));
    _perso->hide(side);
}

void FTUView::onPersoHidden() {
    if (_perso && _perso->status() == "Zuvo.hidden") {
        _perso->removeFromParent();
        destroyAndReset(_perso);
        _hostHome.reset();
        leaveHostRoom();
    }
}

void FTUView::addBubble(const std::string& text, int direction, std::optional<Point> position, bool next) {
    _bubbleText = text;
    _bubbleNext = next;
    if (!_bubble || _bubble->status() == "hidden") {
        _bubble = make<UIBubble>(text, _bubbleSizeWidth, _bubbleSizeHeight, direction, true, next);
        onTop(_bubble);
        _bubble->show();
    } else {
        if (_bubble->direction() != direction)
            _bubble->update(direction);
        _bubble->updateTxt(text, next);
    }
    placeBubble(position);
}

void FTUView::placeBubble(std::optional<Point> position) {
    _bubblePosition = position;
    if (!stage() || !_bubble)
        return;
    const Point spot = position.value_or(Point{BUBBLE_SPACE_WIDTH / 2, BUBBLE_SPACE_HEIGHT / 2});
    double x = spot.x / BUBBLE_SPACE_WIDTH * stageWidth();
    const double y = spot.y / BUBBLE_SPACE_HEIGHT * stageHeight();
    if (_perso) {
        const double gap = BUBBLE_GAP * _bubble->maxWidth;
        const double width = _perso->width();
        if (_perso->direction() == Zuvo::FROM_RIGHT && x + gap > stageWidth() - width)
            x = stageWidth() - width - gap;
        else if (_perso->direction() == Zuvo::FROM_LEFT)
            x = width + gap;
    }
    if (const FTUGameTarget* board = screenAs<FTUGameTarget>()) {
        // The bubble may be made anew to find room: ask for the place before naming the bubble.
        const Point spot = roomOnBoard(*board, {x, y});
        _bubble->setPosition(spot);
        pointTailAtHost();
        return growWhenReady();
    }
    // Beside the card popup, the bubble stands at the top of the host's column (`makeRoomForPopup`).
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>(); labo && !besideCardPopup(*labo)) {
        const Point spot = roomInLabo({x, y});
        _bubble->setPosition(spot);
        pointTailAtHost();
        return growWhenReady();
    }
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>(); labo && besideCardPopup(*labo))
        return _bubble->setPosition(withinStage({x, y}));
    // A spot that the script chose near the stage's edge takes a narrower bubble about it, not one pushed aside.
    const double room = 2 * std::min(x, stageWidth() - x) - 2 * ROOM_MARGIN * DisplayScale::scale;
    double widest = _bubbleSizeWidth;
    if (_bubble->maxWidth > room && room > 0)
        widest *= std::max(room / _bubble->maxWidth, BUBBLE_NARROWING[std::size(BUBBLE_NARROWING) - 1]);
    widest = unCramped(widest);
    // Elsewhere it keeps clear of what the step shows (the rats it deals, what it lifts), of the header, of the lobby's
    // panels, of the map's points and of the host himself, moved rather than made anew.
    std::vector<Rect> keep = shownBesideBubble();
    keep.push_back({0, 0, stageWidth(), navigationAlign().headerHeight});
    if (const FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>())
        std::ranges::copy(lobby->panels(), std::back_inserter(keep));
    if (const FTUMapTarget* map = screenAs<FTUMapTarget>())
        std::ranges::copy(map->pointsInSight(), std::back_inserter(keep));
    if (const std::optional<Rect> host = hostHome())
        keep.push_back(*host);
    const Point clear = roomFor(keep, {}, withinStage({x, y}), true, widest);
    _bubble->setPosition(clear);
    pointTailAtHost();
    growWhenReady();
}

/// As wide as sets the sentence in lines of more than two words, from `width` up to a limit: near the stage's edge it
/// is pushed aside rather than made a column, and a long name takes a wider bubble.
double FTUView::unCramped(double width) {
    for (double wider = width; wider <= BUBBLE_WIDEST * stageWidth(); wider *= BUBBLE_WIDENING) {
        remakeBubble(wider, _bubbleSizeHeight);
        if (!_bubble->cramped())
            return wider;
    }
    return width;
}

/// Where the host stands once he has slid in, in stage coordinates.
std::optional<Rect> FTUView::hostHome() const {
    if (!_perso || _perso->status() != Zuvo::SHOWN.name)
        return std::nullopt;
    const Point place = hostPlace(_perso->direction());
    const double width = _perso->width();
    const double x = _perso->direction() == Zuvo::FROM_RIGHT ? place.x - width : place.x + width;
    return Rect{x, _hostHome ? _perso->y() : place.y, width, _perso->height()};
}

namespace {

/// The bubble's edge that faces the host's mouth: the side he stands on, or its top or bottom where he stands more
/// above or below it than aside.
int tailTowards(const Rect& bubble, Point mouth) {
    const double aside = std::max(bubble.x - mouth.x, mouth.x - bubble.right());
    const bool right = mouth.x > bubble.x + bubble.width / 2;
    if (mouth.y < bubble.y && bubble.y - mouth.y > aside)
        return right ? UIBubble::TOP_RIGHT : UIBubble::TOP_LEFT;
    if (mouth.y > bubble.bottom() && mouth.y - bubble.bottom() > aside)
        return right ? UIBubble::BOTTOM_RIGHT : UIBubble::BOTTOM_LEFT;
    const bool up = mouth.y < bubble.y + bubble.height / 2;
    if (right)
        return up ? UIBubble::RIGHT_UP : UIBubble::RIGHT_DOWN;
    return up ? UIBubble::LEFT_UP : UIBubble::LEFT_DOWN;
}

/// His mouth, as a share of the height of his whole figure or of his head alone.
constexpr double MOUTH_IN_FIGURE = 0.3;
constexpr double MOUTH_IN_HEAD = 0.7;

} // namespace

/// Turns the bubble's tail towards the host where he stands, and keeps the bubble on the stage in its new shape.
void FTUView::pointTailAtHost() {
    const std::optional<Rect> host = hostHome();
    if (!host || !_bubble)
        return;
    const double mouth = _perso->headAlone() ? MOUTH_IN_HEAD : MOUTH_IN_FIGURE;
    const Rect bubble = boxAround(_bubble->position(), _bubble->maxWidth, _bubble->maxHeight);
    const int direction = tailTowards(bubble, {host->x + host->width / 2, host->y + mouth * host->height});
    if (direction == _bubble->direction())
        return;
    turnTail(direction);
    _bubble->setPosition(withinStage(_bubble->position()));
}

/// Whether the bubble waits before it grows: over the band where a turn's banner or an attack plays on the board, while
/// the map's points move, or before the laboratory shows the deck that it speaks of.
bool FTUView::bubbleWaits() const {
    if (const FTUGameTarget* board = screenAs<FTUGameTarget>()) {
        const Rect banner = board->playingBanner();
        return !banner.isEmpty() &&
               boxAround(_bubble->position(), _bubble->maxWidth, _bubble->maxHeight).intersects(banner);
    }
    if (const FTUMapTarget* map = screenAs<FTUMapTarget>()) {
        // A zone that still slides in or scrolls would carry its points under the bubble.
        std::vector<Rect> points = map->pointsInSight();
        const bool moving = movedAway(points, _mapPoints, MAP_STILL * DisplayScale::scale);
        _mapPoints = std::move(points);
        return moving;
    }
    const FTULaboTarget* labo = screenAs<FTULaboTarget>();
    return labo && !labo->deckShown();
}

/// A bubble that waits grows once what it waits for has come or gone, placed anew for what is in sight then.
void FTUView::growWhenReady() {
    destroyAndReset(_bubbleWait);
    if (!_bubble)
        return;
    if (!bubbleWaits())
        return watchMap();
    waitToGrow();
}

void FTUView::waitToGrow() {
    _bubble->setScale(0);
    _bubble->showAfter(2 * WAIT_LOOK);
    _bubbleWait = gpuDelayCall(callback([step = _step](FTUView& self) {
                                   if (self._step != step || !self._bubble)
                                       return;
                                   if (self.bubbleWaits())
                                       return self.waitToGrow();
                                   self.placeBubble(self._bubblePosition);
                               }),
                               WAIT_LOOK);
}

/// On the map a zone may slide in or scroll later in the step: while the bubble speaks, it looks again, and waits for
/// the points to stand still once they move.
void FTUView::watchMap() {
    if (!screenAs<FTUMapTarget>() || _bubble->status() == UIBubble::HIDDEN.name)
        return;
    _bubbleWait = gpuDelayCall(callback([step = _step](FTUView& self) {
                                   if (self._step == step && self._bubble)
                                       self.growWhenReady();
                               }),
                               WAIT_LOOK);
}

bool FTUView::coversStage(const Rect& bounds) const {
    return bounds.x <= 0 && bounds.y <= 0 && bounds.right() >= stageWidth() && bounds.bottom() >= stageHeight();
}

/// Where the whole bubble stands on the stage, a margin from its edges, as near to `spot` as may be.
Point FTUView::withinStage(Point spot) const {
    return centreWithin(spot, _bubble->maxWidth, _bubble->maxHeight, bubbleArea());
}

/// The stage less a margin along its edges, which no bubble reaches into.
Rect FTUView::bubbleArea() const {
    const double margin = ROOM_MARGIN * DisplayScale::scale;
    return {margin, margin, stageWidth() - 2 * margin, stageHeight() - 2 * margin};
}

/// What the step lifts, and what it shows beside the host and his bubble: the rats that it deals, a form.
std::vector<Rect> FTUView::shownBesideBubble() const {
    std::vector<Rect> shown = liftedOnTop();
    if (_uiChangePseudo)
        shown.push_back(UIChangePseudo::panelArea());
    for (const Ref<Node>& child : children()) {
        // Not the shades, nor what covers the whole stage behind a form.
        if (child == _perso || child == _bubble || child == _arrow || dynamic_cast<const Quad*>(child.get()) ||
            !child->visible() || coversStage(child->stageBounds()))
            continue;
        if (const auto cards = std::dynamic_pointer_cast<GiveCards>(child))
            shown.push_back(cards->dealtBounds());
        else if (const Rect bounds = child->stageBounds(); !bounds.isEmpty())
            shown.push_back(bounds);
    }
    return shown;
}

/// Beside the laboratory's card popup, the bubble keeps the place that `makeRoomForPopup` gave it.
void FTUView::keepBubbleClear() {
    if (!_bubble || _bubble->status() == UIBubble::HIDDEN.name)
        return;
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (!labo || !besideCardPopup(*labo))
        placeBubble(_bubblePosition);
}

/// While the card popup is on its way in or stands shown.
bool FTUView::besideCardPopup(FTULaboTarget& labo) {
    return labo.popupCard() || labo.shownPopup();
}

namespace {

double overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

double covered(const std::vector<Rect>& rects, const Rect& box) {
    double area = 0;
    for (const Rect& rect : rects)
        area += overlap(box, rect);
    return area;
}

/// What a bubble should leave in sight: above all `keep`, then the rest of the board's cards, then its free cells.
struct Clearance {
    std::vector<Rect> keep;
    std::vector<Rect> rather;
    std::vector<Rect> free;

    /// How badly a bubble of this box hides them: whatever it hides of `keep` outweighs all of `rather`, and a free
    /// cell only tells apart two places that hide as much of the rest.
    double cost(const Rect& box) const {
        return KEEP_WEIGHT * covered(keep, box) + covered(rather, box) + FREE_WEIGHT * covered(free, box);
    }
    static constexpr double KEEP_WEIGHT = 1000;
    static constexpr double FREE_WEIGHT = 1e-3;
};

/// The centre, on a grid over the area, of the box that hides the least; ties go to the nearer to `wanted`.
Point leastCovering(const Clearance& clear, Point wanted, double width, double height, const Rect& area) {
    Point best = centreWithin(wanted, width, height, area);
    double bestCost = clear.cost(boxAround(best, width, height));
    double bestDistance = std::hypot(best.x - wanted.x, best.y - wanted.y);
    const double step = (area.width + 2 * area.x) / BUBBLE_GRID;
    // Each row and column of the grid ends on the area's far edge too, where a column beside the board may be just
    // wide enough.
    const auto places = [step](double from, double to) {
        std::vector<double> along;
        for (double at = from; at < to; at += step)
            along.push_back(at);
        if (from <= to)
            along.push_back(to);
        return along;
    };
    for (const double y : places(area.y + height / 2, area.bottom() - height / 2))
        for (const double x : places(area.x + width / 2, area.right() - width / 2)) {
            const double cost = clear.cost(boxAround({x, y}, width, height));
            const double distance = std::hypot(x - wanted.x, y - wanted.y);
            if (cost < bestCost || (cost == bestCost && distance < bestDistance)) {
                best = {x, y};
                bestCost = cost;
                bestDistance = distance;
            }
        }
    return best;
}

/// Between a width too narrow to read well and one that reads well, the narrowest that still does, left made at it.
template <class Readable>
double narrowestReadable(const Readable& readable, double tooNarrow, double wide) {
    for (int step = 0; step < NARROWEST_STEPS; ++step) {
        const double middle = (tooNarrow + wide) / 2;
        (readable(middle) ? wide : tooNarrow) = middle;
    }
    readable(wide);
    return wide;
}

} // namespace

/// The bubble as the script places it, unless it would hide the scores, the asked card or cell, what the move takes,
/// the banners or a card.
Point FTUView::roomOnBoard(const FTUGameTarget& board, Point wanted) {
    std::vector<Rect> keep = board.lessonKeepClear();
    std::ranges::copy(liftedOnTop(), std::back_inserter(keep));
    if (const Rect corner = board.hostCorner(); !corner.isEmpty())
        keep.push_back(corner);
    const Clearance clear{keep, board.cardsInSight(), board.freeCells()};
    // The board leaves room for a bubble as wide as sets its sentence in lines of a few words each.
    const double widest = widenToLines(_bubbleSizeWidth);
    const Point spot = roomFor(clear.keep, clear.rather, wanted, true, widest, clear.free);
    const auto cost = [&](Point at) { return clear.cost(boxAround(at, _bubble->maxWidth, _bubble->maxHeight)); };
    const double besideCost = cost(spot);
    if (besideCost == 0 || !_perso)
        return spot;
    // The column under the host's corner may be narrower by a tail's width than a bubble that points aside: pointing
    // up at him, and as narrow as still reads well, it may fit there.
    const int beside = _bubble->direction();
    const double width = _bubble->bodyWidth();
    const double height = _bubble->bodyHeight();
    turnTail(_perso->direction() == Zuvo::FROM_LEFT ? UIBubble::TOP_LEFT : UIBubble::TOP_RIGHT);
    const Point under = roomFor(clear.keep, clear.rather, wanted, true, widest, clear.free, true);
    if (cost(under) < besideCost)
        return under;
    turnTail(beside);
    remakeBubble(width, height);
    return spot;
}

/// Redraws the bubble with its tail on another edge, its words set anew for the shape.
void FTUView::turnTail(int direction) {
    if (direction == _bubble->direction())
        return;
    _bubble->update(direction);
    _bubble->updateTxt(_bubbleText, _bubbleNext);
}

/// The bubble as the script places it, unless it would hide what the step lifts or marks over the grid: the card's
/// copy, the arrow under it, the tab or the button. The asked card may stand in any column, so no one place suits
/// every collection. The grid fills the stage under the tabs and the bubble lies over some of its cards anyway: it is
/// first tried as tall as its words, so that it hides fewer of them.
Point FTUView::roomInLabo(Point wanted) {
    return roomFor(liftedOnTop(), {}, wanted, false);
}

/// The nearest place to `wanted` that hides least of `keep`, then of `rather`, then of `free`. The tall bubble first
/// (`tallFirst`), or else only where the script puts it; then one as tall as its words, and narrower ones, down to the
/// narrowest that still hides nothing (`toNarrowest`: down to the narrowest that still reads well); then the tall one
/// anywhere; or else the shape that hides least.
Point FTUView::roomFor(std::vector<Rect> keep, std::vector<Rect> rather, Point wanted, bool tallFirst, double widest,
                       std::vector<Rect> free, bool toNarrowest) {
    if (widest <= 0)
        widest = _bubbleSizeWidth;
    const Clearance clear{std::move(keep), std::move(rather), std::move(free)};
    const Rect area = bubbleArea();
    struct Shape {
        double width;
        double height;
        Point spot;
        double cost;
    };
    std::optional<Shape> best;
    const auto tryShape = [&](double width, double height, bool search) {
        remakeBubble(width, height);
        const double shownWidth = _bubble->maxWidth;
        const double shownHeight = _bubble->maxHeight;
        const Point spot = search ? leastCovering(clear, wanted, shownWidth, shownHeight, area)
                                  : centreWithin(wanted, shownWidth, shownHeight, area);
        const double cost = clear.cost(boxAround(spot, shownWidth, shownHeight));
        if (!best || cost < best->cost)
            best = Shape{width, height, spot, cost};
        return cost == 0;
    };
    if (tryShape(widest, _bubbleSizeHeight, tallFirst))
        return best->spot;
    // The words are measured in a tall bubble of that width, where they keep their full size. Narrower still would
    // set the sentence as a column of a word or two a line. The board leaves room for lines of three words or more.
    const auto readable = [&](double width) {
        remakeBubble(width, _bubbleSizeHeight);
        return screenAs<FTUGameTarget>() ? _bubble->setsInLines() : !_bubble->cramped();
    };
    double narrowest = widest;
    for (const double share : BUBBLE_NARROWING) {
        const double width = share * widest;
        if (!readable(width)) {
            if (!toNarrowest)
                break;
            const double narrowestWidth = narrowestReadable(readable, width, narrowest);
            if (tryShape(narrowestWidth, _bubble->fittedHeight(), true))
                return best->spot;
            break;
        }
        narrowest = width;
        if (tryShape(width, _bubble->fittedHeight(), true))
            return best->spot;
    }
    if (!tallFirst && tryShape(widest, _bubbleSizeHeight, true))
        return best->spot;
    remakeBubble(best->width, best->height);
    return best->spot;
}

/// A sentence that this width sets in a column of a word or two a line takes a wider bubble, up to a limit.
double FTUView::widenToLines(double width) {
    for (double wider = width; wider <= BUBBLE_WIDEST * stageWidth(); wider *= BUBBLE_WIDENING) {
        remakeBubble(wider, _bubbleSizeHeight);
        if (_bubble->setsInLines())
            return wider;
    }
    return width;
}

void FTUView::remakeBubble(double width, double height) {
    if (_bubble->bodyWidth() == width && _bubble->bodyHeight() == height)
        return;
    const int direction = _bubble->direction();
    // One that the player reads already stays in sight in its new shape; one still growing grows on from where it
    // was.
    const double grown = _bubble->scaleX();
    _bubble->removeFromParent();
    destroyAndReset(_bubble);
    _bubble = make<UIBubble>(_bubbleText, width, height, direction, grown < 1, _bubbleNext);
    if (grown > 0 && grown < 1)
        _bubble->setScale(grown);
    onTop(_bubble);
    _bubble->show();
}

void FTUView::makeRoomForPopup() {
    if (!_perso || !stage() || _perso->status() == Zuvo::HIDDEN.name)
        return;
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    const Ref<Node> popup = labo ? labo->shownPopup() : nullptr;
    if (!popup && labo && labo->popupCard()) {
        // It is still on its way in: look again once it may stand, with one call waiting at a time.
        destroyAndReset(_roomRetry);
        _roomRetry = gpuDelayCall(callback([step = _step](FTUView& self) {
                                      if (self._step == step)
                                          self.makeRoomForPopup();
                                  }),
                                  ROOM_RETRY);
        return;
    }
    if (!popup)
        return moveHostHome();

    const double margin = ROOM_MARGIN * DisplayScale::scale;
    const bool right = _perso->direction() != Zuvo::FROM_LEFT;
    const bool talking = _bubble && _bubble->status() != UIBubble::HIDDEN.name;
    const double column = std::max(_perso->width(), talking ? _bubble->maxWidth : 0.0);
    if (talking) {
        // The bubble at the top of the column speaks down to the host, who stands lower to make way for it.
        const int direction = right ? UIBubble::BOTTOM_RIGHT : UIBubble::BOTTOM_LEFT;
        if (_bubble->direction() != direction) {
            _bubble->update(direction);
            _bubble->updateTxt(_bubbleText, _bubbleNext);
        }
        _bubble->setPosition(right ? stageWidth() - margin - column / 2 : margin + column / 2,
                             margin + _bubble->maxHeight / 2);
    }
    if (talking)
        moveHostTo(margin + _bubble->maxHeight);
    else
        moveHostHome();
    const double top = navigationAlign().headerHeight;
    fitPopupInto(popup, {right ? margin : column + 2 * margin, top, stageWidth() - column - 3 * margin,
                         stageHeight() - top - margin});
}

void FTUView::moveHostTo(double y) {
    if (!_hostHome)
        _hostHome = _perso->y();
    displayClock().removeTweens(_perso);
    tween(_perso, ROOM_SECONDS).to(prop::y, y).ease(Ease::InOut);
}

void FTUView::moveHostHome() {
    if (const std::optional<double> home = std::exchange(_hostHome, std::nullopt)) {
        displayClock().removeTweens(_perso);
        tween(_perso, ROOM_SECONDS).to(prop::y, *home).ease(Ease::InOut);
    }
}

/// Centred in the area, as large as it fits and never larger than it was made.
void FTUView::fitPopupInto(const Ref<Node>& popup, const Rect& area) {
    const Rect own = popup->localBounds();
    if (own.width <= 0 || own.height <= 0 || !popup->parent())
        return;
    const double scale = std::min({1.0, area.width / own.width, area.height / own.height});
    const Point corner{std::floor(area.x + (area.width - scale * own.width) / 2),
                       std::floor(area.y + (area.height - scale * own.height) / 2)};
    const Point place = popup->parent()->globalToLocal(corner);
    displayClock().removeTweens(popup);
    tween(popup, ROOM_SECONDS)
        .to(prop::scale, scale)
        .to(prop::x, place.x - scale * (own.x - popup->pivotX()))
        .to(prop::y, place.y - scale * (own.y - popup->pivotY()))
        .ease(Ease::InOut);
}

void FTUView::clearBubbleFTU() {
    if (!_bubble || _bubble->status() != "shown")
        return;
    _bubble->addEventListenerOnce(UIBubble::HIDDEN, callback(&FTUView::onBubbleHidden));
    _bubble->hide();
}

/// A bubble asked for during the shrink is a new one, and stays.
void FTUView::onBubbleHidden() {
    if (_bubble && _bubble->status() == "hidden" && _bubble->parent() == this) {
        _bubble->removeFromParent();
        destroyAndReset(_bubble);
    }
}

void FTUView::addAnim(double delay, const std::string& name, std::optional<Point>, const Xml& params) {
    if (_spAnim)
        return;
    if (name == "GiveCards") {
        const auto cards = make<GiveCards>(params);
        _spAnim = cards;
        addAt(this, cards, GIVE_CARDS_X * stageWidth(), GIVE_CARDS_Y * stageHeight());
        later(std::max(delay, 0.0), callbackOn(cards, &GiveCards::play));
        keepBubbleClear();
    } else if (name == "GiveCurrency1") {
        const auto coins = make<GiveCurrency>(1, params.child("c1").intText());
        _spAnim = coins;
        coins->setPosition(std::floor(stageWidth() / 2), std::floor(stageHeight() / 2));
        Point destination{-coins->x(), -coins->y()};
        if (const Ref<Header> bar = header()) {
            if (const Ref<Node> counter = UtilsDisplayGpu::findChild(bar, "credits")) {
                const Rect bounds = counter->stageBounds();
                destination = {bounds.x - coins->x(), bounds.y - coins->y()};
            }
        }
        later(std::max(delay, 0.0), callbackOn(coins, &GiveCurrency::play, destination));
        onTop(coins);
    }
}

void FTUView::clearAnimFTU() {
    if (!_spAnim)
        return;
    _spAnim->removeFromParent();
    destroyAndReset(_spAnim);
}

void FTUView::showStarterBooster(const Cards& cards) {
    if (!widgets.openBooster) {
        Log::e("The starter booster cannot be shown here", this);
        return advance();
    }
    const Ref<Sprite> container = addSprite(this);
    _openBooster = widgets.openBooster(container, cards, callback(&FTUView::onBoosterClosed, _step));
}

void FTUView::onBoosterClosed(int step) {
    destroyAndReset(_openBooster);
    advanceStep(step);
}

bool FTUView::isTeam(int index) const {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (!labo)
        return false;
    const Cards cards = labo->gridCards();
    return index >= 0 && index < static_cast<int>(cards.size()) && cards[index]->isTeam;
}

bool FTUView::is1team() const {
    return screenAs<FTULaboTarget>() && !isTeam(1);
}

bool FTUView::isOptiTeam() const {
    for (int index = 0; index < OPTI_TEAM; ++index)
        if (!isTeam(index))
            return false;
    return true;
}

Ref<Card> FTUView::laboPopupCard() const {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    return labo ? labo->popupCard() : nullptr;
}

void FTUView::disableLaboPopup() {
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>())
        labo->popupActiveOnly("none");
}

Ref<DelayedCall> FTUView::later(double seconds, Callback<> call) {
    const Ref<DelayedCall> delayed = gpuDelayCall(std::move(call), seconds);
    _delayed.push_back(delayed);
    return delayed;
}

void FTUView::dropDelayedCalls() {
    for (const Ref<DelayedCall>& delayed : std::exchange(_delayed, {}))
        delayed->destroy();
}

void FTUView::tearDown() {
    callEvent(DESTROY);
    dropDelayedCalls();
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>())
        labo->leaveRoomForHost(0, 0);
    destroyAndReset(_roomRetry);
    destroyAndReset(_bubbleWait);
    // What belongs to other screens goes back before the overlay takes its children with it.
    removeTopElement(std::vector(_liftedButtons));
    removeTopElement({"btnDuel", "board", "rappel", "cardUpgradeBtn", "deck", "collection"});
    if (_collectionHooked)
        if (FTULaboTarget* labo = screenAs<FTULaboTarget>())
            labo->unhookCollection();
    if (_challengeHooked)
        if (FTUMapTarget* map = screenAs<FTUMapTarget>())
            map->unhookBossChallenge();
    for (const std::string& button : std::exchange(_hookedButtons, {}))
        if (const Ref<Header> bar = header())
            if (const Ref<BtnNavigation> navigation = bar->getBtn(button))
                navigation->attachOnClick();
    if (_all)
        _all->removeEventListeners(TouchEvent::ENDED);
    destroyAndReset(_openBooster);
    UtilsDisplayGpu::destroyGpuUI(_all);
    UtilsDisplayGpu::destroyGpuUI(_bubble);
    UtilsDisplayGpu::destroyGpuUI(_btnHome);
    UtilsDisplayGpu::destroyGpuUI(_perso);
    UtilsDisplayGpu::destroyGpuUI(_textureNext);
    destroyAndReset(_uiFtuEffect);
    destroyAndReset(_elementEffect);
    StNavigationView::tearDown();
}

} // namespace game
