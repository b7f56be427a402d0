#include "plugins/application/views/screen/ui/map/UIMap.h"

#include "platform/display/Stage.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/views/screen/ui/map/MapSurround.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"
#include "utils/Toolkit.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double FOLLOW_SECONDS = 1;
constexpr double ATTACK_AFTER_FOLLOW = 1.5;
constexpr double SURROUND_FADE_SECONDS = 0.3;
/// Room left under a zone shown whole, in design units.
constexpr double FITTED_MARGIN = 240;
/// How far the view may move to bring the points' numbers clear of what stays put over it, as a share of its height,
/// in steps of design pixels; and how much a number outweighs a plate.
constexpr double CLEAR_REACH = 0.3;
constexpr double CLEAR_STEP = 8;
constexpr double NUMBER_WEIGHT = 1000;
constexpr double ATTACK_WEIGHT = 10 * NUMBER_WEIGHT;
constexpr double PLAYER_WEIGHT = 10 * ATTACK_WEIGHT;
/// What stays put keeps this far from a number, in design pixels: a number's box is a little wider than its ink.
constexpr double CLEAR_MARGIN = 2;

double headerHeight() {
    return UIAlign::getInstance().getNavigationAlign().headerHeight;
}

} // namespace

UIMap::UIMap(Ref<Container> dpo) : BasicStUI(std::move(dpo)) {}

void UIMap::_buildUI() {
    const double top = headerHeight() - headerHeight() / 5;
    _viewport = uiContainer()->addChild(make<ScrollContainer>(stageWidth(), stageHeight() - top));
    _viewport->setName("mapViewport");
    _viewport->setElasticEdges(false);
    _viewport->setY(top);
    _viewport->addEventListener(TouchEvent::PINCH, callback(&UIMap::onPinch));
    _viewport->addEventListener(ScrollContainer::SCROLL_COMPLETE,
                                callback([](UIMap& self) { self.callEvent(VIEW_SETTLED); }));
}

Ref<UIMapUsers> UIMap::uiMapUsers() const {
    return _elements ? _elements->uiMapUsers() : nullptr;
}

double UIMap::zoom() const {
    return _container ? _container->scaleX() : 1;
}

const MapPointVO* UIMap::playerPoint() const {
    for (const MapPointVO& point : _points) {
        if (point.boss == _bossId)
            return &point;
    }
    return nullptr;
}

/// Past the finale, or before a zone still closed, the player's boss has no point here: the marker stands on the
/// last one beaten, and the view opens on it.
const MapPointVO* UIMap::markerPoint() const {
    if (const MapPointVO* point = playerPoint())
        return point;
    const MapPointVO* last = nullptr;
    for (const MapPointVO& point : _points) {
        if (point.boss < _bossId && (!last || point.boss > last->boss))
            last = &point;
    }
    return last;
}

void UIMap::setMap(Ref<Image> picture, const MapPoints& points, int bossId) {
    _bossId = bossId;
    _points = points;
    _picture = std::move(picture);
    _maxWidth = _picture->width();
    _container = addSprite(_viewport);
    _container->setName("elementsContainer");
    _container->setVisible(false);
    _container->addChild(_picture);
    addElements(_picture->width(), _picture->height());
    listenToStage(true);
    if (const MapPointVO* point = markerPoint())
        scrollToPoint(point->x, point->y);
    _container->setVisible(true);
}

void UIMap::addElements(double width, double height) {
    _elements = make<UIMapElements>(addSprite(_container));
    _elements->addEvent(UIMapUsers::ZOOM_USER, callback(&UIMap::zoomUser));
    _elements->addEvent(UIMapUsers::DEPLACEMENT_END, callback([](UIMap& self) { self.callEvent(DEPLACEMENT_END); }));
    _elements->addEvent(UIMapUsers::ATTACK_SHOWN, callback([](UIMap& self) { self.callEvent(VIEW_SETTLED); }));
    _elements->addEvent(UIMapElements::GET_BOSS_INFOS,
                        callback([](UIMap& self, int boss) { self.callEvent(GET_BOSS_INFOS, boss); }));
    _elements->initialize();
    _elements->setPoints(_points, _bossId, width, height);
    _elements->move(wholeHalf(width), wholeHalf(height));
}

void UIMap::listenToStage(bool listens) {
    Stage* stage = ui ? ui->stage() : nullptr;
    if (!stage || listens == _listensToStage)
        return;
    _listensToStage = listens;
    if (listens)
        stage->addEventListener(TouchEvent::TOUCH, callback(&UIMap::onStageTouch));
    else
        stage->removeEventListener(TouchEvent::TOUCH, callback(&UIMap::onStageTouch));
}

/// Zooming stops where the zone would no longer fill the view, and at the picture's own size.
void UIMap::onPinch(const Pinch& pinch) {
    if (!_container || !_zoomAllowed)
        return;
    if (pinch.byWheel) {
        _lastTouch = pinch.center;
        _touchOffset = pinch.center + Point{_viewport->horizontalScrollPosition(), _viewport->verticalScrollPosition()};
    }
    const double before = _container->scaleX();
    const double after = std::clamp(before * pinch.ratio, coverZoom(), std::max(1.0, coverZoom()));
    if (after == before)
        return;
    const double ratio = after / before;
    _touchOffset = {_touchOffset.x * ratio, _touchOffset.y * ratio};
    _container->setScale(after);
    // Set even when the spot under the finger asks for less than 0: the view must not stay beyond the zone's edge.
    _viewport->setHorizontalScrollPosition(_touchOffset.x - _lastTouch.x);
    _viewport->setVerticalScrollPosition(_touchOffset.y - _lastTouch.y);
    // A turn of the wheel ends where it is; fingers still pinching end with the scroll.
    if (pinch.byWheel)
        callEvent(VIEW_SETTLED);
}

void UIMap::onStageTouch(const Touch& touch) {
    if (!ui || !ui->stage())
        return;
    _lastTouch = touch.position;
    if (touch.phase == TouchPhase::Began)
        _touchOffset =
            touch.position + Point{_viewport->horizontalScrollPosition(), _viewport->verticalScrollPosition()};
}

double UIMap::coverZoom() const {
    return std::max(_viewport->width() / _maxWidth, _viewport->height() / _picture->height());
}

/// The point comes to the middle of the stage's height below the view's top: the view runs under the header's lower
/// fifth, so the middle of the view itself would leave a point's neighbours near the top under the header's bar.
void UIMap::scrollToPoint(double x, double y, double seconds) {
    const double zoomNow = zoom();
    const Point centre{wholeHalf(_container->width() - stageWidth()), wholeHalf(_container->height() - stageHeight())};
    const Point target{centre.x + x * zoomNow, centre.y + y * zoomNow};
    if (seconds > 0)
        _viewport->scrollToPosition(target.x, target.y, seconds);
    else {
        _viewport->setHorizontalScrollPosition(target.x);
        _viewport->setVerticalScrollPosition(target.y);
    }
}

void UIMap::zoomUser() {
    const MapPointVO* point = playerPoint();
    if (!point) {
        _elements->uiMapUsers()->hideBtnAttack();
        return;
    }
    scrollToPoint(point->x, point->y, FOLLOW_SECONDS);
    gpuDelayCall(callbackOn(_elements->uiMapUsers(), &UIMapUsers::moveBtnAttack, point->x, point->y),
                 ATTACK_AFTER_FOLLOW);
}

void UIMap::showUserOnMap(int bossId, bool isWin) {
    _bossId = bossId;
    _elements->showUser(bossId, isWin);
}

void UIMap::showFriendsOnMap(const std::map<int, Users>& friends) {
    _elements->showFriends(friends);
}

void UIMap::moveMap(const Callback<std::string>& onOut, const std::string& type) {
    _viewport->setEnabled(false);
    if (_surround)
        tween(_surround, SLIDE_SECONDS).to(prop::alpha, 0);
    const double target = type == LEFT ? -_container->width() : stageWidth();
    tween(_container, SLIDE_SECONDS)
        .to(prop::x, target)
        .ease(Ease::In)
        .onComplete(callback(&UIMap::endSlideOut, onOut, type));
}

void UIMap::endSlideOut(const Callback<std::string>& onOut, const std::string& type) {
    onOut(type == LEFT ? NEXT : PREV);
}

void UIMap::changeMap(Ref<Image> picture, const std::string& type, const MapPoints& points) {
    _points = points;
    listenToStage(false);
    _zoomAllowed = false;
    displayClock().removeTweens(_picture);
    _picture->removeFromParent();
    destroyAndReset(_surround);
    _viewport->setHorizontalScrollPosition(0);
    _viewport->setVerticalScrollPosition(0);
    _elements->reset();

    _picture = std::move(picture);
    _maxWidth = _picture->width();
    _container->setScale(1);
    _container->addChildAt(_picture, 0);
    _elements->setPoints(_points, _bossId, _picture->width(), _picture->height());

    const bool hasPlayer = playerPoint() != nullptr;
    double finalX = 0;
    if (!hasPlayer) {
        const double fitted = stageHeight() - headerHeight() / 5 - ScaleFactor::resize(FITTED_MARGIN);
        _container->setScale(fitted / _container->height());
        finalX = wholeHalf(_viewport->width() - _container->width());
    }
    _container->setX(type == NEXT ? _viewport->width() : -_container->width());
    tween(_container, SLIDE_SECONDS)
        .to(prop::x, finalX)
        .ease(Ease::Out)
        .onComplete(callback(&UIMap::endSlideIn, hasPlayer));
}

void UIMap::endSlideIn(bool hasPlayer) {
    if (hasPlayer) {
        _viewport->setEnabled(true);
        _zoomAllowed = true;
    }
    callEvent(MAP_READY);
    if (!hasPlayer)
        return surroundFittedZone();
    const MapPointVO* point = playerPoint();
    scrollToPoint(point->x, point->y);
    listenToStage(true);
    callEvent(VIEW_SETTLED);
}

namespace {

bool hides(const Rect& cover, const Rect& box, double slack) {
    const Rect common = cover.intersection(box);
    return common.width > slack && common.height > slack;
}

} // namespace

/// What the view would hide moved by `shift`: a number in sight under a cover weighs more than all the plates.
double UIMap::hiddenCost(const std::vector<Rect>& covers, Point shift) const {
    const Rect view = _viewport->stageBounds();
    const double margin = CLEAR_MARGIN * DisplayScale::scale;
    const auto count = [&](const std::vector<Rect>& boxes) {
        double hidden = 0;
        for (const Rect& box : boxes) {
            const Rect moved{box.x - shift.x, box.y - shift.y, box.width, box.height};
            // One that the view's edge cuts is on its way in or out.
            if (moved.x >= view.x - margin && moved.y >= view.y - margin && moved.right() <= view.right() + margin &&
                moved.bottom() <= view.bottom() + margin &&
                std::ranges::any_of(covers, [&](const Rect& cover) { return hides(cover.inflated(margin), moved, 0); }))
                hidden += 1;
        }
        return hidden;
    };
    double cost = NUMBER_WEIGHT * count(_elements->numberBounds()) + count(_elements->plateBounds());
    // The player's own point is what the view is about: its challenge button stays whole in sight above all, and clear
    // of what stays put before any number.
    if (const std::optional<Rect> attack = _elements->uiMapUsers()->attackBounds()) {
        const Rect moved{attack->x - shift.x, attack->y - shift.y, attack->width, attack->height};
        const Rect seen = view.intersection(moved);
        if (seen.width < moved.width - margin || seen.height < moved.height - margin)
            cost += PLAYER_WEIGHT;
        else if (std::ranges::any_of(covers,
                                     [&](const Rect& cover) { return hides(cover.inflated(margin), moved, 0); }))
            cost += ATTACK_WEIGHT;
    }
    return cost;
}

std::pair<Point, double> UIMap::clearestMove(const std::vector<Rect>& covers) const {
    const Point now{_viewport->horizontalScrollPosition(), _viewport->verticalScrollPosition()};
    const Point most = _viewport->maxScrollPosition();
    const double reach = CLEAR_REACH * _viewport->height();
    const double step = CLEAR_STEP * DisplayScale::scale;
    Point best{};
    double bestCost = hiddenCost(covers, best);
    double bestDistance = 0;
    if (bestCost == 0)
        return {best, bestCost};
    for (double dy = -reach; dy <= reach; dy += step)
        for (double dx = -reach; dx <= reach; dx += step) {
            const Point shift{std::clamp(now.x + dx, 0.0, most.x) - now.x, std::clamp(now.y + dy, 0.0, most.y) - now.y};
            const double cost = hiddenCost(covers, shift);
            const double distance = std::hypot(shift.x, shift.y);
            if (cost < bestCost || (cost == bestCost && distance < bestDistance)) {
                best = shift;
                bestCost = cost;
                bestDistance = distance;
            }
        }
    return {best, bestCost};
}

void UIMap::keepClearOf(const std::vector<Rect>& covers, double seconds) {
    if (!_elements || !_container || !_viewport->enabled())
        return;
    const Point now{_viewport->horizontalScrollPosition(), _viewport->verticalScrollPosition()};
    const Point best = clearestMove(covers).first;
    if (best == Point{})
        return;
    if (seconds > 0)
        return _viewport->scrollToPosition(now.x + best.x, now.y + best.y, seconds);
    _viewport->setHorizontalScrollPosition(now.x + best.x);
    _viewport->setVerticalScrollPosition(now.y + best.y);
}

/// A zone shown whole leaves the view's sides and its foot bare: the land around it fills them.
void UIMap::surroundFittedZone() {
    _surround = makeMapSurround(_margin ? _margin : _picture->texture(), _container->bounds(),
                                {0, 0, _viewport->width(), _viewport->height()});
    _viewport->addChildAt(_surround, 0);
    _surround->setAlpha(0);
    tween(_surround, SURROUND_FADE_SECONDS).to(prop::alpha, 1);
}

void UIMap::tearDown() {
    listenToStage(false);
    destroyAndReset(_surround);
    destroyAndReset(_elements);
    destroyAndReset(_picture);
    destroyAndReset(_container);
    destroyAndReset(_viewport);
    BasicStUI::tearDown();
}

} // namespace game
