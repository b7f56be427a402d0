/*
 * Draws a zone's boss points with their numbers, reports a tap on a point as GET_BOSS_INFOS, and
 * passes the player's and friends' markers on to UIMapUsers. setPoints must run before showUser or
 * showFriends, which look their places up in the list it fills. After a win, moveUserToPoint
 * starts the marker's move and promotePoints redraws the two points that change state partway
 * through it. Points hold only weak handles to their images, so each user locks one and checks it.
 * reset has to come before another setPoints, which empties the label list without destroying the
 * nodes.
 */
#include "plugins/application/views/screen/ui/map/UIMapElements.h"

#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"
#include "plugins/application/views/screen/ui/map/UIPoint.h"
#include "rules/Campaign.h"
#include "utils/Toolkit.h"

#include <cmath>

namespace game {
namespace {

using State = UIMapElements::State;

// The art of one state: a point's texture for an ordinary and for a major boss, and the bitmap
// font of its number. The enum's value is the index into the table, so rows and enum must keep the
// same order.
struct Look {
    const char* ordinary;
    const char* major;
    const char* font;
};

/// By `State`.
constexpr Look LOOKS[] = {
    {"pointMapBossDown", "pointMapBossMajDown", "FeastVert"},
    {"pointMapBossCurrent", "pointMapBossMajCurrent", "FeastOrange"},
    {"pointMapBoss", "pointMapBossMaj", "FeastGris"},
};

constexpr double LABEL_SIZE = 30;
constexpr double LABEL_RISE_SECONDS = 0.5;
/// A tap that moves further than this, in layout units, was a drag of the map.
constexpr double TAP_SLOP = 8;
// Seconds into the player's move at which the points change. UIMapUsers asks the view to follow
// the marker at the same moment, so the two values belong together.
constexpr double FOLLOW_AT = 0.7;

// With boss 5 current, 4 is done, 5 is current and 6 is still to come.
State stateOf(int bossId, int currentBoss) {
    if (bossId < currentBoss)
        return State::Done;
    return bossId == currentBoss ? State::Current : State::ToCome;
}

const char* textureOf(State state, bool major) {
    const Look& look = LOOKS[static_cast<int>(state)];
    return major ? look.major : look.ordinary;
}

// Gives the share of the picture's height that lies above the point's coordinate: half for an
// ordinary boss, about 0.83 for a major one to come and 0.67 for a major one current or done.
double anchorOf(State state, bool major) {
    if (!major)
        return 0.5;
    return state == State::ToCome ? 1 / 1.2 : 1 / 1.5;
}

} // namespace

UIMapElements::UIMapElements(Ref<Container> dpo)
    : BasicStUI(std::move(dpo), false), _campaign({}, GpuAssets::getXML("boss")) {}

/// A boss that the document lacks, or of another kind, is drawn as an ordinary point to come.
int UIMapElements::kindOf(int bossId) const {
    const Boss* boss = _campaign.boss(bossId);
    return boss && (boss->major == 0 || boss->major == 1) ? boss->major : -1;
}

// An unknown boss skips the comparison: number 3 with boss 5 current would count as done, but is
// drawn as to come.
State UIMapElements::drawnState(int bossId, int currentBoss) const {
    return kindOf(bossId) < 0 ? State::ToCome : stateOf(bossId, currentBoss);
}

// The order of creation is the drawing order: points, numbers of beaten bosses, other numbers,
// then the markers on top.
void UIMapElements::_buildUI() {
    _pointsLayer = addSprite(uiContainer());
    _doneLabels = addSprite(uiContainer());
    _otherLabels = addSprite(uiContainer());
    // Numbers can lie over their plates, so the label layers let touches through to the points
    // below.
    _doneLabels->setTouchable(false);
    _otherLabels->setTouchable(false);
    _users = make<UIMapUsers>(uiContainer());
    // The marker layer is given this object's own events, so whatever it raises there reaches the
    // listeners of this object.
    _users->addEvent(UIMapUsers::ZOOM_USER, getEvent(UIMapUsers::ZOOM_USER));
    _users->addEvent(UIMapUsers::DEPLACEMENT_END, getEvent(UIMapUsers::DEPLACEMENT_END));
    _users->addEvent(UIMapUsers::ATTACK_SHOWN, getEvent(UIMapUsers::ATTACK_SHOWN));
}

void UIMapElements::setPoints(const MapPoints& points, int bossId, double, double) {
    _points = points;
    _bossId = bossId;
    _labels.clear();
    // Taken by reference, because drawPoint stores the image's handle in the entry and
    // promotePoints and reset read it from there.
    for (MapPointVO& point : _points)
        drawPoint(point);
}

void UIMapElements::drawPoint(MapPointVO& point) {
    const State state = drawnState(point.boss, _bossId);
    const bool major = kindOf(point.boss) == 1;
    const auto image = make<UIPoint>(GpuAssets::getTexture(textureOf(state, major)));
    // The size has to be final before the label is made, as addLabel measures the image.
    image->readjustSize();
    image->alignPivot(0.5, anchorOf(state, major));
    image->setPosition(point.x, point.y);
    image->id = point.boss;
    image->setName("point" + std::to_string(point.boss));
    image->addEventListener(TouchEvent::TOUCH, callback(&UIMapElements::onPointTouch, point.boss));
    _pointsLayer->addChild(image);
    point.display = image;
    _labels.push_back({point.boss, addLabel(point, *image, _bossId)});
}

// Sets the number at the bottom of a square box as wide as the plate and centred on the point. The
// box ends on the point itself for an ordinary current boss, otherwise two thirds of the image's
// height above it. With a 90 by 90 image at y 300, the box runs from 210 to 300 in the first case
// and from 150 to 240 in the second.
Ref<QuadBatch> UIMapElements::addLabel(const MapPointVO& point, const Image& image, int currentBoss) {
    const State state = drawnState(point.boss, currentBoss);
    const double side = image.width();
    const auto label =
        addBitmapText(state == State::Done ? _doneLabels : _otherLabels, LOOKS[static_cast<int>(state)].font,
                      {.width = side,
                       .height = side,
                       .text = std::to_string(point.boss),
                       .size = LABEL_SIZE * DisplayScale::coef,
                       .vAlign = VAlign::Bottom});
    const bool sitsOnAnchor = state == State::Current && kindOf(point.boss) != 1;
    const double bottom = point.y - (sitsOnAnchor ? 0 : image.height() * 2 / 3);
    label->setPosition(point.x - side / 2, bottom - side);
    return label;
}

void UIMapElements::onPointTouch(int bossId, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _touchStart = touch.position;
        return;
    }
    if (touch.phase != TouchPhase::Ended)
        return;
    const Point moved = touch.position - _touchStart;
    // The distance counts in a straight line from press to release. At a scale of 2 the limit is
    // 16, so a shift of 12 by 9, which is 15, still opens the boss.
    if (std::hypot(moved.x, moved.y) <= TAP_SLOP * DisplayScale::scale)
        callEvent(GET_BOSS_INFOS, bossId);
}

// The pointer leads into the member list and lasts only until that list is replaced. Where a boss
// has several points, the first one wins.
const MapPointVO* UIMapElements::pointOf(int bossId) const {
    for (const MapPointVO& point : _points) {
        if (point.boss == bossId)
            return &point;
    }
    return nullptr;
}

Point UIMapElements::getPointByBoss(int bossId) const {
    const MapPointVO* point = pointOf(bossId);
    return point ? Point{point->x, point->y} : Point{};
}

/// A boss without a point here (past the finale, or behind a zone still closed) puts the marker on the last point
/// beaten, with nothing to attack.
void UIMapElements::showUser(int bossId, bool isWin) {
    _isWin = isWin;
    // After a win the marker starts on the boss just beaten, one below the current one, so that
    // moveUserToPoint can carry it onward.
    const MapPointVO* point = pointOf(isWin ? bossId - 1 : bossId);
    if (!point)
        point = lastBeatenBefore(bossId);
    // With no earlier point either, the marker stays at the place of the last call, or at (0, 0)
    // if there was none.
    if (point)
        _lastUserPlace = {point->x, point->y};
    const Callback<> attack = callback([bossId](UIMapElements& self) { self.callEvent(GET_BOSS_INFOS, bossId); });
    _users->showUser(_lastUserPlace.x, _lastUserPlace.y, bossId, isWin, attack);
    if (!pointOf(bossId))
        _users->hideBtnAttack();
}

// Looks through the whole list, since the points need not be sorted: for boss 7 and points 3, 7, 5
// it finds 5. Null when no point lies below the boss.
const MapPointVO* UIMapElements::lastBeatenBefore(int bossId) const {
    const MapPointVO* found = nullptr;
    for (const MapPointVO& point : _points) {
        if (point.boss < bossId && (!found || point.boss > found->boss))
            found = &point;
    }
    return found;
}

void UIMapElements::showFriends(const std::map<int, Users>& friends) {
    // The sticker layer must exist first, as showFriend does nothing without it. Friends at bosses
    // outside this zone are passed over.
    _users->initFriends();
    for (const auto& [bossId, list] : friends) {
        for (const MapPointVO& point : _points) {
            if (point.boss == bossId)
                _users->showFriend(list, point.x, point.y, bossId);
        }
    }
}

void UIMapElements::moveUserToPoint(int bossId) {
    // Touches stay blocked until the marker layer ends the move or removeElements cuts it short.
    // That needs a marker, so showUser must have run before.
    setStageTouchable(false);
    const Point target = getPointByBoss(bossId);
    _users->moveUserToPoint(target.x, target.y);
    gpuDelayCall(callback(&UIMapElements::promotePoints, bossId), FOLLOW_AT);
}

/// The boss now fought lights up, and the one beaten turns to done.
void UIMapElements::promotePoints(int bossId) {
    // Runs from a delayed call, so the zone may have been reset since; a missing point or image
    // then leaves everything as it was.
    const MapPointVO* next = pointOf(bossId);
    const Ref<Image> nextImage = next ? next->display.lock() : nullptr;
    if (!nextImage)
        return;
    const bool nextMajor = next->isMajor == 1;
    if (const auto point = as<UIPoint>(nextImage))
        point->change(textureOf(State::Current, nextMajor), anchorOf(State::Current, nextMajor));
    // The beaten boss may belong to the zone before this one, in which case only the new point
    // changes.
    if (const MapPointVO* beaten = pointOf(bossId - 1)) {
        if (const Ref<Image> image = beaten->display.lock()) {
            const bool major = beaten->isMajor == 1;
            changeImage(*image, textureOf(State::Done, major));
            image->alignPivot(0.5, anchorOf(State::Done, major));
        }
    }
    _bossId = bossId;
    // The labels come after the images, because their height is worked out from the new picture. A
    // beaten ordinary boss's number moves up from the point to above the plate, hence the rise.
    replaceLabel(bossId - 1, bossId, true);
    replaceLabel(bossId, bossId, false);
}

// Makes a new label instead of changing the old one, since a change of state can mean another font
// and another layer.
void UIMapElements::replaceLabel(int bossId, int currentBoss, bool rises) {
    const MapPointVO* point = pointOf(bossId);
    const Ref<Image> image = point ? point->display.lock() : nullptr;
    if (!image)
        return;
    for (Label& label : _labels) {
        if (label.boss != bossId)
            continue;
        // Read before the old label is destroyed; the new one starts from this height and glides
        // to its own.
        const double oldY = label.text ? label.text->y() : 0;
        if (label.text)
            label.text->destroy();
        label.text = addLabel(*point, *image, currentBoss);
        if (rises) {
            const double finalY = label.text->y();
            label.text->setY(oldY);
            tween(label.text, LABEL_RISE_SECONDS).to(prop::y, finalY);
        }
    }
}

// Clears the zone's nodes but keeps the entries in the point list with empty handles, so a second
// call finds nothing left to destroy.
void UIMapElements::reset() {
    _users->removeElements();
    for (MapPointVO& point : _points) {
        if (const Ref<Image> image = point.display.lock()) {
            image->removeEventListeners();
            image->destroy();
        }
        point.display.reset();
    }
    for (Label& label : _labels) {
        if (label.text)
            label.text->destroy();
    }
    _labels.clear();
}

std::vector<Rect> UIMapElements::numberBounds() const {
    std::vector<Rect> bounds;
    for (const Label& label : _labels)
        if (label.text && label.text->parent())
            bounds.push_back(label.text->stageBounds());
    return bounds;
}

std::vector<Rect> UIMapElements::plateBounds() const {
    std::vector<Rect> bounds;
    if (_pointsLayer)
        for (const Ref<Node>& point : _pointsLayer->children())
            bounds.push_back(point->stageBounds());
    return bounds;
}

void UIMapElements::tearDown() {
    // reset works through the marker layer, so it must run before that layer is destroyed.
    reset();
    destroyAndReset(_users);
    BasicStUI::tearDown();
}

} // namespace game
