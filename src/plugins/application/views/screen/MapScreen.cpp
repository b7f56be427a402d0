/*
 * Shows one zone of the campaign at a time, with the player, the friends and the bosses on it, and
 * raises the popups that belong to it. showCurrentMap() sets the state and loads the zone,
 * drawZone() draws it once, and showUserOnMap() then moves the player on or offers the next zone.
 * Later changes of zone go through slideTo(), onZoneLoaded() and onSlidOut(). `_currentMap` is the
 * zone in view and `_playerMap` the furthest one reached; the arrows and the player's marker
 * depend on both. Whatever covers the map reports through settleView(), so that the view can keep
 * clear of it.
 */
#include "plugins/application/views/screen/MapScreen.h"

#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/managers/maps/MapsManager.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/bonus/ShopBonusPopup.h"
#include "plugins/application/views/popup/invite/InviteFriendsPopup.h"
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/popup/map/ZonePopups.h"
#include "plugins/application/views/screen/ui/map/UIMap.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"
#include "plugins/application/views/screen/ui/map/UIMiniBossInfos.h"
#include "plugins/application/views/screen/ui/map/UINavMap.h"
#include "plugins/application/views/screen/ui/map/UiMapButton.h"
#include "rules/Campaign.h"
#include "utils/Toolkit.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

// The night of the sewer, around a zone shown whole.
constexpr Color BACKGROUND = 0x28101E;
// The cheese sign stays hidden until the player stands at this boss or a later one.
constexpr int CHEESE_FROM_BOSS = 7;
// This zone opens through sponsors: moveToNextMap() asks for them first and showMapSponsors()
// decides.
constexpr int SPONSORED_ZONE = 4;
constexpr std::size_t SPONSORS_TO_OPEN = 3;
constexpr int LOTTERY_CLICKED = 150040;
constexpr double SIDE_GAP = 5;
constexpr double SIDE_SLIDE_SECONDS = 0.5;
constexpr double SIDE_STAGGER = 0.05;
constexpr double BACKGROUND_FADE = 0.3;
// The end of hide() is timed and does not wait for the tweens, so this must outlast them: the last
// side button ends at 0.5 plus 0.05 for each one before it, which fits for up to eleven buttons.
constexpr double HIDDEN_AFTER = 1;
constexpr double CHEESE_MARGIN = 20;
/// As long as a toast takes to slide up.
constexpr double TOAST_GLIDE_SECONDS = 0.3;
/// The tip of the bubble's tail rests this far above its point, in layout units.
constexpr double BUBBLE_RISE = 14;
constexpr const char* DECK_NOT_FULL = "deckNotFullPopup";

std::string zoneTitle(int mapId) {
    return GetTrad::getString("ZONETITLE_" + std::to_string(mapId), "story");
}

/// The beaten boss was the last of its zone unless the document says otherwise.
bool wasLastOfZone(int bossId) {
    const Campaign campaign({}, GpuAssets::getXML("boss"));
    const Boss* boss = campaign.boss(bossId);
    // A boss that the document does not know counts as the last, which leads to the offer of a new
    // zone.
    return !boss || boss->last;
}

double headerHeight() {
    return UIAlign::getInstance().getNavigationAlign().headerHeight;
}

} // namespace

MapScreen::MapScreen() : StNavigationView(ID) {
    useNoTransitions();
    useAtlas("map");
}

void MapScreen::_buildView() {
    _background = addQuad(this, stageRect(), BACKGROUND);
    _background->setTouchable(false);

    _uiMap = own<UIMap>(addSprite(this));
    // Gives back the touch that slideTo() took from the navigation.
    _uiMap->addEvent(UIMap::MAP_READY, callback([](MapScreen& self) { self._navMap->ui->setTouchable(true); }));
    _uiMap->addEvent(UIMap::GET_BOSS_INFOS, getEvent(GET_BOSS_INFOS));
    _uiMap->addEvent(UIMap::DEPLACEMENT_END, getEvent(DEPLACEMENT_END));
    _uiMap->addEvent(UIMap::VIEW_SETTLED, callback(&MapScreen::settleView));

    _navMap = own<UINavMap>();
    addChild(_navMap->ui);
    _navMap->addEvent(UINavMap::PREV, callback(&MapScreen::showPrev));
    _navMap->addEvent(UINavMap::NEXT, callback(&MapScreen::showNext));
    _navMap->move(wholeHalf(stageWidth() - _navMap->baseWidth()), stageHeight());

    _bubble = own<UIMiniBossInfos>(addSprite(this));
    _btnCheese = own<BtnCheese>(addSprite(this));
    _btnCheese->addEvent(BtnCheese::GET_FRIENDS_FOR_CHEESE, getEvent(BtnCheese::GET_FRIENDS_FOR_CHEESE));
    _btnCheese->addEvent(BtnCheese::SUGGEST_MERGE_FOR_CHEESE, getEvent(BtnCheese::SUGGEST_MERGE_FOR_CHEESE));
    _btnCheese->initialize();
    const double margin = CHEESE_MARGIN * DisplayScale::scale;
    // The button is placed by its centre, hence the half sizes: with a margin of 20 and a width of
    // 80 its x is 60, and its left edge stands at 20.
    _btnCheese->move(margin + _btnCheese->width() / 2, stageHeight() - margin - _btnCheese->height() / 2);
    _btnCheese->setVisible(false);

    // With ASK the map's data is not requested here. Otherwise `friendsReady` is set before the
    // request, because showUserOnMap() reads it once the answer is drawn.
    if (args == ASK) {
        callEvent(ADD_UPDATE_CONTEXT);
    } else {
        friendsReady = true;
        callEvent(GET_USER_MAP_INFOS);
    }
    callEvent(APP_VIEW_READY);
}

BasicStView& MapScreen::show() {
    setVisible(true);
    callEvent(INITIALIZED);
    // There is no entrance to wait for, so the view is complete at once, whether or not a zone has
    // been drawn.
    showComplete();
    return *this;
}

void MapScreen::loadZone(int mapId, const Callback<>& onReady) {
    MapsManager::getInstance().loadMap(mapId, onReady);
}

void MapScreen::showCurrentMap(int mapId, int currentBoss) {
    // Keeps the zone within those that exist: with five zones, 0 becomes 1 and 9 becomes 5.
    mapId = std::clamp(mapId, 1, Config::nMap());
    // Set before loading, since drawZone() takes the zone and the boss from these members and not
    // from arguments.
    _currentMap = _playerMap = mapId;
    _currentBoss = _markerBoss = currentBoss;
    loadZone(mapId, callback(&MapScreen::drawZone));
    _navMap->setMapName(zoneTitle(mapId));
    _navMap->show();
    updateArrows();
}

void MapScreen::drawZone() {
    // The first zone is drawn once; after that the picture changes only through onSlidOut().
    if (_zoneShown)
        return;
    _zoneShown = true;
    addChildAt(_background, 0);
    const Ref<BasicMapBuilder> builder = MapsManager::getInstance().getMapBuilder(_currentMap);
    _uiMap->setMargin(builder->margin());
    // After a win `_currentBoss` is already the next one. With 8, the map is first given 7, and
    // showUserOnMap() then moves the player to 8 or offers the next zone.
    _uiMap->setMap(builder->getImg(), builder->points, isWin() ? _currentBoss - 1 : _currentBoss);
    showUserOnMap(_currentBoss);
    callEvent(SHOW_USER_PICTURE);
    // Without a win, the current boss can still belong to a later zone than the one drawn; the
    // player is then offered that step again.
    if (!isWin() && MapsManager::getInstance().getMapByBossId(_currentBoss) > _currentMap)
        moveToNextMap();
}

void MapScreen::showUserOnMap(int bossId) {
    if (bossId >= CHEESE_FROM_BOSS)
        _btnCheese->setVisible(true);
    _markerBoss = bossId;
    // Comes before the win is handled, because the move below works on the map's elements.
    _uiMap->showUserOnMap(bossId, isWin());
    settleView();
    if (isWin()) {
        // `bossId` is the boss to come, so the one just beaten is `bossId - 1`. Within a zone the
        // player walks on and MOVING is raised; after its last boss the next zone is offered
        // instead.
        if (!wasLastOfZone(bossId - 1)) {
            _uiMap->uiMapElements()->moveUserToPoint(bossId);
            callEvent(MOVING);
        } else {
            moveToNextMap();
        }
    }
    if (friendsReady)
        callEvent(GET_FRIENDS_BY_MAP, _currentMap);
    else
        canAskFriends = true;
}

void MapScreen::showFriendsOnMap(const std::map<int, Users>& friends) {
    // Friends who arrive before the zone is drawn are dropped; onSlidOut() asks for them anew for
    // each zone.
    if (_uiMap->uiMapElements())
        _uiMap->showFriendsOnMap(friends);
}

void MapScreen::showUserPicture() {
    if (const Ref<UIMapUsers> users = _uiMap->uiMapUsers())
        users->showUserPicture();
}

void MapScreen::moveUserToPoint(int bossId) {
    if (_uiMap->uiMapElements())
        _uiMap->uiMapElements()->moveUserToPoint(bossId);
}

// With five zones, standing in zone 5 puts the player back at the last beaten boss and shows the
// work in progress popup. From zone 3 the sponsors are asked for first, and from the others the
// popup for the new zone opens directly.
void MapScreen::moveToNextMap() {
    const int next = _currentMap + 1;
    if (next > Config::nMap()) {
        _uiMap->uiMapElements()->moveUserToPoint(_markerBoss - 1);
        PopupManager::getInstance().addPopup(make<WorkInProgressPopup>(popupContainer));
    } else if (next == SPONSORED_ZONE) {
        callEvent(GET_MAP_SPONSOR);
    } else {
        auto popup = make<NewMapPopup>(popupContainer, _playerMap + 1);
        popup->addEvent(NewMapPopup::UNLOCK_NEXT_MAP,
                        callback([](MapScreen& self, int zone) { self.changeMapAnimation(zone); }));
        PopupManager::getInstance().addPopup(popup);
    }
}

void MapScreen::showMapSponsors(const std::vector<std::string>& sponsors) {
    // Three sponsors or more lead to the same popup as an ordinary new zone. With fewer, the
    // player sees who has answered and can buy or invite; those two events go to this screen's own
    // handlers.
    if (sponsors.size() >= SPONSORS_TO_OPEN) {
        auto popup = make<NewMapPopup>(popupContainer, SPONSORED_ZONE);
        popup->addEvent(NewMapPopup::UNLOCK_NEXT_MAP,
                        callback([](MapScreen& self, int zone) { self.changeMapAnimation(zone); }));
        PopupManager::getInstance().addPopup(popup);
        return;
    }
    auto popup = make<UnlockMapPopup>(popupContainer, sponsors);
    popup->addEvent(UnlockMapPopup::BUY, getEvent(UnlockMapPopup::BUY));
    popup->addEvent(UnlockMapPopup::INVITE, getEvent(UnlockMapPopup::INVITE));
    PopupManager::getInstance().addPopup(popup);
}

void MapScreen::changeMapAnimation(int mapId, bool callUnlock) {
    if (callUnlock)
        callEvent(UNLOCK_NEXT_MAP);
    // One short of the target, because showNext() adds one. For zone 4 this gives 3, and
    // showNext() slides to 4; `_playerMap` is raised first so that the arrows are worked out with
    // the new limit.
    _currentMap = mapId - 1;
    _playerMap = mapId;
    _zoneOpenedHere = true;
    showNext();
    callEvent(CHECK_PUSH);
}

void MapScreen::showNext() {
    if (_currentMap + 1 <= Config::nMap())
        slideTo(_currentMap + 1, UIMap::LEFT);
    // slideTo() has changed `_currentMap` by now even if the zone is still loading, so the arrows
    // already fit the zone to come.
    updateArrows();
}

void MapScreen::showPrev() {
    if (_currentMap - 1 >= 1)
        slideTo(_currentMap - 1, UIMap::RIGHT);
    updateArrows();
}

void MapScreen::slideTo(int mapId, const char* direction) {
    _currentMap = mapId;
    // Stops a second slide from starting during this one; MAP_READY turns the touch on again.
    _navMap->ui->setTouchable(false);
    loadZone(mapId, callback(&MapScreen::onZoneLoaded, mapId, direction));
}

void MapScreen::onZoneLoaded(int mapId, const char* direction) {
    // The title changes only when the zone is loaded, just as the old picture starts to slide out.
    _navMap->setMapName(zoneTitle(mapId));
    _uiMap->moveMap(callback(&MapScreen::onSlidOut), direction);
}

void MapScreen::onSlidOut(const std::string& type) {
    // The bubble belongs to a point of the zone that has just left.
    _bubble->hide();
    const Ref<BasicMapBuilder> builder = MapsManager::getInstance().getMapBuilder(_currentMap);
    _uiMap->setMargin(builder->margin());
    _uiMap->changeMap(builder->getImg(), type, builder->points);
    // The player's marker appears only on their own zone. In a zone opened during this visit it is
    // shown without the win, which has already been dealt with.
    if (_currentMap == _playerMap) {
        _uiMap->showUserOnMap(_markerBoss, isWin() && !_zoneOpenedHere);
        showUserPicture();
    }
    callEvent(GET_FRIENDS_BY_MAP, _currentMap);
}

void MapScreen::updateArrows() {
    _navMap->showBtn(UIMap::PREV, _currentMap > 1);
    // Forward goes no further than the player has come: with `_playerMap` 3, zone 2 has both
    // arrows and zone 3 only the one back.
    _navMap->showBtn(UIMap::NEXT, _currentMap < _playerMap);
}

Point MapScreen::getPointByBoss(int bossId) const {
    // Before the zone is drawn the result is the origin, which a caller cannot tell from a real
    // point there.
    return _uiMap && _uiMap->uiMapElements() ? _uiMap->uiMapElements()->getPointByBoss(bossId) : Point{};
}

/// A boss asked for before the zone is drawn is let go.
void MapScreen::showBossInfos(const Ref<BossVO>& boss) {
    if (!boss)
        return;
    if (!_uiMap->uiMapElements()) {
        // The boss was handed over to be shown, so it has to be released here when nothing will
        // show it.
        boss->destroy();
        return;
    }
    const Ref<Container> layer = _uiMap->uiMapElements()->uiContainer();
    const Point point = getPointByBoss(boss->id);
    // Undoes the map's zoom, so the bubble keeps its size on the stage: at zoom 2 its scale is
    // 0.5. It is set before the height is used to place the bubble.
    _bubble->setScale(1 / _uiMap->zoom());
    // Also in map units: at zoom 2 and display scale 1 the gap is 7, which shows as 14 on the
    // stage.
    const double clearance = BUBBLE_RISE * DisplayScale::scale / _uiMap->zoom();
    _bubble->position = {point.x, point.y - _bubble->height() - clearance};
    // Too near the top of the map, it hangs under its point instead.
    if (layer->localToGlobal(_bubble->position).y < headerHeight())
        _bubble->position.y = point.y + clearance;
    // The current boss opens the popup with the duel, the others get the bubble. With
    // `_currentBoss` 8, boss 9 is marked as undone and boss 7 as done.
    if (boss->id == _currentBoss) {
        auto popup = make<BossInfosPopup>(popupContainer, boss);
        popup->addEvent(BossInfosPopup::DUEL, callback(&MapScreen::startBossDuel));
        _bossInfosPopup = popup;
        PopupManager::getInstance().addPopup(popup);
    } else {
        _bubble->update(boss, boss->id > _currentBoss ? UIMiniBossInfos::UNDONE : UIMiniBossInfos::DONE);
        _bubble->show();
    }
    layer->addChild(_bubble->ui);
}

void MapScreen::startBossDuel() {
    callEvent(START_BOSS_DIALOG);
}

void MapScreen::hideBossPopup() {
    // The reference is weak, so a popup that has already gone is simply skipped.
    if (const Ref<BossInfosPopup> popup = _bossInfosPopup.lock())
        popup->close();
}

/// The laboratory's popup says why; without it the player goes straight to the laboratory.
void MapScreen::displayPopupBonus(const Ref<MyUserVo>&, const Ref<BonusVo>& bonus) {
    const std::string name = bonus->name();
    const auto popup = make<DiscoverBonusPopup>(popupContainer, nullptr, name);
    popup->setTitle(GetTrad::getString("BONUS_POPUP_UNLOCK_" + name + "_TITLE"));
    PopupManager::getInstance().addPopup(popup);
}

void MapScreen::displayDeckNotFull() {
    // Clears the popups already up, so that this one does not wait behind them or cover them.
    PopupManager::getInstance().removeAllPopup();
    const NavigationMap::PopupEntry* entry = ApplicationNav::getInstance().map->getPopup(DECK_NOT_FULL);
    if (!entry) {
        changeView(Screens::LABO);
        return;
    }
    const Ref<Popup> popup = entry->popup(popupContainer);
    // The change of screen waits until the player closes the popup, then clears whatever else has
    // opened meanwhile.
    popup->onClose = callback([](MapScreen& self) {
        self.changeView(Screens::LABO);
        PopupManager::getInstance().removeAllPopup();
    });
    PopupManager::getInstance().addPopup(popup);
}

void MapScreen::showInvitePopup(const std::string& purpose, const Users& friends,
                                const Callback<InviteFriendsVO>& onInvite) {
    auto popup = make<InviteFriendsPopup>(popupContainer, nullptr, purpose, friends);
    popup->addEvent(InviteFriendsPopup::INVITE, onInvite);
    // The cheese button is enabled again on closing, whether or not anyone was invited.
    popup->onClose = callback(&MapScreen::enableCheese);
    PopupManager::getInstance().addPopup(popup);
}

void MapScreen::enableCheese() {
    if (_btnCheese)
        _btnCheese->enable();
}

void MapScreen::showLotteryButton() {
    const auto button = own<UiMapButton>(addSprite(this), "btnLoteriePopup", callback([](MapScreen& self) {
                                             TrackerManager::getInstance().trackInsightsEID(LOTTERY_CLICKED);
                                             self.callEvent(SHOW_LOTTERY);
                                         }));
    placeSideButton(button);
}

void MapScreen::placeSideButton(const Ref<UiMapButton>& button) {
    const double gap = SIDE_GAP * DisplayScale::scaleFactor;
    // Buttons stack downwards from the header. With a header of 60, a gap of 5 and heights of 40,
    // the first three start at 65, 110 and 155. The sum and the delay are taken before this button
    // joins the list, so it does not count itself.
    double y = headerHeight() + gap;
    for (const Ref<UiMapButton>& other : _sideButtons)
        y += other->height() + gap;
    const double x = gap + button->width() / 2;
    const double delay = SIDE_STAGGER * static_cast<double>(_sideButtons.size());
    _sideButtons.push_back(button);
    // The place of rest is noted, not the present bounds: the button starts off the stage, and the
    // map should make room for where it will stand.
    _sideSpots.push_back({gap, y, button->width(), button->height()});
    settleView();
    button->move(-button->width(), y + button->height() / 2);
    tween(button->ui, SIDE_SLIDE_SECONDS).delay(delay).to(prop::x, x).ease(Ease::Out);
}

/// What stays put over the map's view: the header's bar and buttons, the zone's plaque and the side buttons where they
/// come to rest, the cheese sign, and a toast while it stands.
std::vector<Rect> MapScreen::fixedOverMap() const {
    std::vector<Rect> covers = _sideSpots;
    if (_toast)
        covers.push_back(*_toast);
    // The header is not a child of this view, so it is looked for by name among the children of
    // each ancestor, and the nearest one found ends the search.
    for (Container* layer = parent(); layer; layer = layer->parent())
        if (const Ref<Container> bar = layer->childByName<Container>("_header")) {
            // Its parts are taken one by one, so the empty stretches between them stay free for
            // the map.
            for (const Ref<Node>& part : bar->children())
                if (part->visible())
                    covers.push_back(part->stageBounds());
            break;
        }
    if (_navMap->ui->visible())
        covers.push_back(_navMap->restingBounds());
    if (_btnCheese->ui->visible())
        covers.push_back(_btnCheese->ui->stageBounds());
    return covers;
}

/// While it stands the toast is one more thing that stays put over the view: the view glides clear of it as it slides
/// up, and settles again once it has gone.
void MapScreen::toastStands(std::optional<Rect> place) {
    // An empty place means the toast has gone, and fixedOverMap() then leaves it out.
    _toast = place;
    moveClear(TOAST_GLIDE_SECONDS);
}

/// Wherever the view comes to rest, the points' numbers stand clear of them where it can.
void MapScreen::settleView() {
    moveClear(0);
}

void MapScreen::moveClear(double seconds) {
    // The map can report a settled view while _buildView() is still making the other two, which
    // fixedOverMap() uses without checking.
    if (_uiMap && _navMap && _btnCheese)
        _uiMap->keepClearOf(fixedOverMap(), seconds);
}

BasicStView& MapScreen::hide() {
    _navMap->hide();
    _bubble->hide();
    double delay = 0;
    for (const Ref<UiMapButton>& button : _sideButtons) {
        // Leaves in the order of arrival, each 0.05 seconds after the one above, to just outside
        // the left edge.
        tween(button->ui, SIDE_SLIDE_SECONDS).delay(delay).to(prop::x, -button->width()).ease(Ease::Out);
        delay += SIDE_STAGGER;
    }
    tween(_background, BACKGROUND_FADE).to(prop::alpha, 0);
    gpuDelayCall(callback(&MapScreen::onHidden), HIDDEN_AFTER);
    return *this;
}

void MapScreen::onHidden() {
    hideComplete();
}

void MapScreen::tearDown() {
    // The buttons and their resting places are parallel lists and are emptied together, before the
    // base class takes the view apart.
    _sideButtons.clear();
    _sideSpots.clear();
    StNavigationView::tearDown();
}

} // namespace game
