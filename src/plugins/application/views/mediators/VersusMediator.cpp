/*
 * Guides the versus screen through the search for an opponent. It asks for a tournament room,
 * starts the settings sequence when a player is announced, and tells the screen when the room is
 * ready. ROOM_PLAYER and ROOM_READY are dropped once handled; a player leaving puts the first of
 * them back.
 */
#include "plugins/application/views/mediators/VersusMediator.h"

#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/VersusScreen.h"

namespace game {

void VersusMediator::onRegister() {
    listen(RoomEvent::ROOM_READY, &VersusMediator::onRoomReady);
    listen(RoomEvent::ROOM_PLAYER, &VersusMediator::onRoomPlayer);
    listen(RoomEvent::PLAYER_LEFT, &VersusMediator::onPlayerLeft);
    view().addEvent(VersusScreen::READY, callback(&VersusMediator::onScreenReady));
    view().addEvent(VersusScreen::CANCEL, callback(&VersusMediator::onCancel));
    view().addEvent(VersusScreen::SEND_SETTINGS, callback(&VersusMediator::onSendSettings));
    view().initialize();
    // Asked for only after the listeners are set and the screen is initialized, since the answers
    // act on the screen.
    dispatch(RoomEvent::GET_CURRENT_ROOM, std::string(Datas::GAME_TYPE_TOURNAMENT), 0);
    TrackerManager::getInstance().trackInsightsEID(ENTRY_EID);
}

void VersusMediator::onRemove() {
    for (const AnyEventType& name : {AnyEventType(VersusScreen::READY), AnyEventType(VersusScreen::CANCEL),
                                     AnyEventType(VersusScreen::SEND_SETTINGS)})
        view().removeEvent(name);
    view().destroy();
}

void VersusMediator::onScreenReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::VERSUS));
}

void VersusMediator::onRoomPlayer(const Ref<MyUserVo>&, int) {
    // Further players do not restart the sequence until somebody has left.
    unlisten(RoomEvent::ROOM_PLAYER);
    view().sendSettings();
}

void VersusMediator::onPlayerLeft(int, const std::string&, int) {
    // The next player who joins plays the sequence again.
    listen(RoomEvent::ROOM_PLAYER, &VersusMediator::onRoomPlayer);
}

void VersusMediator::onSendSettings() {
    // The settings go out once in this mediator's life, even if a repeated sequence asks for them
    // again.
    if (std::exchange(_settingsSend, true))
        return;
    dispatch(RoomEvent::PLAYER_SETTINGS, 0);
}

void VersusMediator::onRoomReady() {
    unlisten(RoomEvent::ROOM_READY);
    view().roomIsReady();
}

void VersusMediator::onCancel() {
    // The room is given up before the screen changes.
    dispatch(RoomEvent::LEAVE_ROOM);
    dispatch(EventApplication::CHANGE_VIEW, std::string(Screens::MULTIPLAYER), std::string());
}

} // namespace game
