/*
 * Keeps the stage's layers and moves between screens in two steps. A change request is stored in
 * _next and the current screen is told to hide; when that screen reports REMOVE_VIEW, it is
 * destroyed and the stored destination is built. The new screen then reports CAN_SHOW, which sets
 * up the header and the tutorial before it is shown. Popups about the duel and missing currency,
 * as well as toasts, go into a layer of their own above the screens, so they outlive a change of
 * screen.
 */
#include "plugins/application/views/mediators/StageMediator.h"

#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/device/Memory.h"
#include "platform/mvc/Context.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/commands/events/UIEvent.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/mediators/TutorialStage.h"
#include "plugins/application/views/popup/playerLeft/PlayerLeftPopup.h"
#include "plugins/application/views/screen/BackgroundScreen.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"
#include "plugins/application/views/screen/ui/stage/StageSpinner.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/popup/PopupManager.h"
#include "utils/popup/SimplePopup.h"
#include "utils/popup/TimeLessPopup.h"

#include <array>
#include <stdexcept>

namespace game {
namespace {

// The toast's left side, as a share of the stage's width.
constexpr double TOAST_X = 0.65;
/// Between a toast and the screen's edges, on a stage 480 wide as `DisplayScale::scale` counts: 8 px at 960x640.
constexpr double TOAST_MARGIN = 4;
/// By the currency that was short: none known, pills, cheese.
constexpr std::array<const char*, 3> SHORT_OF{"NOT_ENOUGH_CREDITS_ANY", "NOT_ENOUGH_CREDITS_PILLS",
                                              "NOT_ENOUGH_CREDITS_CHEESE"};

// Throws for a name that is not registered or has no factory, so callers can use the entry without
// a check.
const NavigationMap::ViewEntry& entryOf(const std::string& screen) {
    const NavigationMap::ViewEntry* entry = ApplicationNav::getInstance().map->getView(screen);
    if (!entry || !entry->view)
        throw std::logic_error("There is no screen named " + screen);
    return *entry;
}

/// Bottom right: at its share of the stage's width, or as far left of it as keeps its right side `margin` inside.
double toastX(double width, double margin) {
    // On a stage 960 wide with a margin of 8, a toast 300 wide stands at 624, its share; one 400
    // wide would pass the edge there, so it stands at 552.
    return std::min(TOAST_X * stageWidth(), stageWidth() - width - margin);
}

// Only the exact word "female" passes false; an empty or unknown gender is treated like a male
// one.
std::string genderedText(std::string_view key, const std::string& gender) {
    return UtilsString::replaceStr(GetTrad::getString(key), gender != "female");
}

} // namespace

void StageMediator::onRegister() {
    // The layers come first: the handlers add to them, and the tutorial is given the popup layer.
    buildLayers();
    listenToBus();
    _tutorial = context().create<TutorialStage>(refOf(&view()), _popupContainer);

    PublicChannel& channel = PublicChannel::getInstance();
    // These two lock the whole stage, popups included, whereas the popup manager's pair below
    // leaves the popup layer touchable.
    channel.addEvent(PublicChannel::DESACTIVE, callbackOn(refOf(&view()), &Node::setTouchable, false));
    channel.addEvent(PublicChannel::REACTIVE, callbackOn(refOf(&view()), &Node::setTouchable, true));
    PopupManager::getInstance().setEnableFunction(callback(&StageMediator::setScreensTouchable, true));
    PopupManager::getInstance().setDisableFunction(callback(&StageMediator::setScreensTouchable, false));
}

void StageMediator::onRemove() {
    _tutorial->destroy();
}

void StageMediator::buildLayers() {
    const auto background = view().addChild(make<BackgroundScreen>());
    background->setName("_background");
    background->setMainBackground();

    // Children are drawn in the order they are added, so popups cover the screens and the spinner
    // covers both. The header is later slipped in between screens and popups.
    _viewsContainer = addSprite(view());
    _viewsContainer->setName("_viewsContainer");
    _popupContainer = addSprite(view());
    _popupContainer->setName("_popupContainer");

    const auto spinner = view().addChild(make<StageSpinner>());
    PublicChannel::getInstance().addEvent(PublicChannel::SHOW_SIMPLE_LOADING, callbackOn(spinner, &StageSpinner::show));
    PublicChannel::getInstance().addEvent(PublicChannel::HIDE_SIMPLE_LOADING, callbackOn(spinner, &StageSpinner::hide));
}

void StageMediator::listenToBus() {
    listen(EventApplication::CHANGE_VIEW, &StageMediator::changeView);
    listen(EventApplication::REPLACE_VIEW, &StageMediator::replaceView);
    listen(EventApplication::CLEAN_VIEW, &StageMediator::cleanView);
    listen(EventApplication::CREATE_HEADER, &StageMediator::createHeader);
    listen(EventApplication::REMOVE_HEADER, &StageMediator::removeHeader);
    listen(UIEvent::SHOW_LITTLE_NOTIF, &StageMediator::showToast);
    listen(RoomEvent::PLAYER_LEFT, &StageMediator::onPlayerLeft);
    listen(RoomEvent::PLAYER_KICK, &StageMediator::onPlayerKicked);
    listen(ShopEvent::NOT_ENOUGH_CREDITS, &StageMediator::onNotEnoughCredits);
    listen(ShopEvent::CARDS_BUY,
           [](StageMediator&) { PushDataManager::getInstance().incrementeValue(PushDataManager::BOUGHT_SOMETHING); });
    listen(SocketEvent::ERROR_ROOM, [](StageMediator& self) { Log::e("room error", &self); });
}

void StageMediator::setScreensTouchable(bool touchable) {
    _viewsContainer->setTouchable(touchable);
    // The header lies outside the screens' layer, so it has to be switched separately, and it may
    // not exist yet.
    if (_header)
        _header->setTouchable(touchable);
}

// A request for the screen already shown is dropped, but not while a change is pending: then it
// replaces the destination, and the same screen is built anew.
void StageMediator::changeView(const std::string& name, const std::string& argument) {
    // The boss's dialog follows itself, with another argument.
    if (!_next && _currentView && _currentView->name() == name && name != Screens::BOSS_DIALOG)
        return;
    if (_header)
        _header->changeView(name);
    // The latest request wins. If SHOP is asked for and then LABO while the old screen is still
    // hiding, the second call only overwrites _next; hide is not called twice, and LABO is built.
    const bool isHiding = std::exchange(_next, Destination{name, argument}).has_value();
    if (!_currentView) {
        buildNextView();
    } else if (!isHiding) {
        // Recorded only on this path; the first screen and replaceView leave PREV_SCREEN as it
        // was.
        ModelNavigation::PREV_SCREEN = _currentView->name();
        // The temporary reference keeps the screen alive until hide returns, because a REMOVE_VIEW
        // from inside it would make buildNextView reset _currentView.
        Ref(_currentView)->hide();
    }
}

// Swaps at once, without letting the current screen hide, and overrides a change that is pending.
void StageMediator::replaceView(const std::string& name) {
    _next = {name, ""};
    buildNextView();
}

void StageMediator::cleanView() {
    // With the destination gone, a REMOVE_VIEW that still arrives finds nothing to build.
    _next.reset();
    _currentView = nullptr;
    _viewsContainer->destroyChildren();
}

void StageMediator::buildNextView() {
    if (!_next)
        return;
    if (_currentView) {
        destroyAndReset(_currentView);
        // What the old screen held is free now, before the next one is built.
        giveBackFreePages();
    }
    // Emptied before the screen is built, so that a change requested during the build counts as a
    // new one and hides this screen. Were _next still set, changeView would take the screen to be
    // hiding already and never call hide.
    const Destination destination = *std::exchange(_next, std::nullopt);
    const Ref<StNavigationView> screen = entryOf(destination.name).view();
    screen->popupContainer = _popupContainer;
    screen->args = destination.argument;
    screen->setName(destination.name);
    screen->addEvent(StNavigationView::CHANGE_VIEW, callback(&StageMediator::changeView));
    screen->addEvent(StNavigationView::REMOVE_VIEW, callback(&StageMediator::buildNextView));
    screen->addEvent(StNavigationView::VIEW_READY, callback(&StageMediator::onViewReady));
    screen->addEvent(StNavigationView::CAN_SHOW, callback(&StageMediator::onCanShow));
    // Before it is added, because it may ask to be shown from inside the add.
    _currentView = screen;
    _viewsContainer->addChild(screen);
}

void StageMediator::onCanShow() {
    // A reference of its own, since showing the screen may set off a change that resets
    // _currentView.
    const Ref<StNavigationView> screen = _currentView;
    if (_header && !entryOf(screen->name()).showNavigation) {
        _header->setVisible(false);
    } else if (_header) {
        // A screen may have no button in the header, in which case the selection stays as it is.
        if (const Ref<BtnNavigation> button = _header->getBtnByView(screen->name()))
            button->select();
        _header->show();
    }
    // The tutorial learns of the screen before it is shown, so an overlay already on display does
    // not refer to the one before it.
    _tutorial->setCurrentScreen(screen);
    screen->show();
    // A toast can outlast the screen it appeared over, so the new screen is told about it too.
    if (_toastPlace)
        screen->toastStands(_toastPlace);
}

void StageMediator::onViewReady() {
    if (_header)
        _header->canNav = true;
}

void StageMediator::createHeader() {
    if (_header) {
        // No second header is built, but the event still goes out, so that whoever waits for the
        // header can go on.
        dispatch(EventApplication::SHOW_HEADER_COMPLETE, false);
        return;
    }
    _header = make<Header>();
    _header->setName("_header");
    _header->popupContainer = _popupContainer;
    _header->addEvent(StNavigationView::CHANGE_VIEW, callback(&StageMediator::changeView));
    // Just above the screens and below the popups, whatever else the stage holds.
    view().addChildAt(_header, view().childIndex(_viewsContainer) + 1);
}

void StageMediator::removeHeader() {
    destroyAndReset(_header);
}

bool StageMediator::isDuelShown() const {
    return _currentView && (_currentView->name() == Screens::GAME || _currentView->name() == Screens::END_GAME);
}

void StageMediator::onPlayerLeft(int, const std::string& gender, int auid) {
    if (!isDuelShown())
        return;
    dispatch(RoomEvent::LEAVE_ROOM);
    // The room is left in either case, but the popup needs a positive auid: with 0 the player gets
    // no message.
    if (auid > 0)
        PopupManager::getInstance().addPopup(
            make<PlayerLeftPopup>(_popupContainer, nullptr, genderedText("IG_POPUP_OPPONENTLEFT_DESCRIPTION", gender)));
}

void StageMediator::onPlayerKicked(bool isLocalPlayer, const std::string& gender) {
    if (!isDuelShown())
        return;
    dispatch(RoomEvent::LEAVE_ROOM);
    const std::string title =
        GetTrad::getString(isLocalPlayer ? "IG_POPUP_PLAYERKICK_TITLE" : "IG_POPUP_OPPONENTKICK_TITLE");
    const std::string text =
        genderedText(isLocalPlayer ? "IG_POPUP_PLAYERKICK_DESCRIPTION" : "IG_POPUP_OPPONENTKICK_DESCRIPTION", gender);
    PopupManager::getInstance().addPopup(make<TimeLessPopup>(_popupContainer, nullptr, title, text));
}

/// Every spending refused for want of currency is told here, over the screen or popup that asked, which stays as it
/// was.
void StageMediator::onNotEnoughCredits(int currency) {
    // 1 gives the pills message and 2 the cheese one; 0, 3 or -1 fall back to the general one. The
    // range is tested before the cast, which would turn a negative number into a huge index.
    const char* message = currency >= 1 && currency < static_cast<int>(SHORT_OF.size())
                              ? SHORT_OF[static_cast<std::size_t>(currency)]
                              : SHORT_OF[0];
    const auto popup = make<SimplePopup>(_popupContainer, nullptr, GetTrad::getString(message));
    popup->setTitle(GetTrad::getString("NOT_ENOUGH_CREDITS_TITLE"));
    PopupManager::getInstance().addPopup(popup);
}

void StageMediator::showToast(const Ref<LittleNotification>& toast) {
    toast->addEventListener(LittleNotification::DESTROY_LITTLE_NOTIF, callback(&StageMediator::removeToast));
    const double margin = TOAST_MARGIN * DisplayScale::scale;
    // Starts just below the bottom edge, from where show slides it up.
    addAt(_popupContainer, toast, toastX(toast->width(), margin), stageHeight());
    toast->show(margin);
    // The resting place is passed on rather than the present one, so the screen can make room
    // while the toast is still moving.
    _toastPlace = toast->restingBounds(margin);
    if (_currentView)
        _currentView->toastStands(_toastPlace);
}

void StageMediator::removeToast(const Ref<LittleNotification>& toast) {
    toast->destroy();
    if (std::exchange(_toastPlace, std::nullopt) && _currentView)
        _currentView->toastStands(std::nullopt);
    // Sent last: listeners receive a toast that is already destroyed, and the screen has its space
    // back.
    dispatch(NavigateEvent::DESTROY_LITTLE_NOTIF, toast);
}

} // namespace game
