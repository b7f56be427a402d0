/*
 * Takes a logged-in player to a touchable map through a chain in which each step starts the next
 * from its callback or event. The token step opens the way for authentication, then come static
 * data, header and map, and finally the cards. The stage is released and the loading sign hidden
 * only in finish(), so a step that never answers leaves the chain waiting there.
 */
#include "plugins/application/commands/session/ConnectUser.h"

#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/facebook/FacebookCommand.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"

namespace game {

void ConnectUser::execute(bool notifyUpdate) {
    _notifyUpdate = notifyUpdate;
    // The exchange clears the anonymous flag and tells in one step whether it was set.
    MyUserModel& user = inject<MyUserModel>();
    // An anonymous player's empty list of friends was never loaded from anywhere.
    if (std::exchange(user.myUser->anonymous, false))
        user.myVOFriends.reset();
    dispatch(ConnectionEvent::USER_HAS_TOKEN, callback(&ConnectUser::authenticate));
}

void ConnectUser::authenticate() {
    dispatch(ConnectionEvent::AUTHENTIFICATE_USER, callback(&ConnectUser::loadStaticData));
}

void ConnectUser::loadStaticData() {
    // From here a closed link, a failed connection or a cleaned view destroys the command.
    endWithSession();
    dispatch(StartUpEvent::LOAD_STATIC, callback(&ConnectUser::openMap));
}

void ConnectUser::openMap() {
    // Listened for before CREATE_HEADER, which may complete the header during its dispatch.
    listenOnce(EventApplication::SHOW_HEADER_COMPLETE, &ConnectUser::loadCards);
    dispatch(EventApplication::CREATE_HEADER);
    dispatch(EventApplication::CHANGE_VIEW, Screens::MAP, _notifyUpdate ? "ask" : "");
}

void ConnectUser::loadCards() {
    listenOnce(CardEvent::SEND_USER_CARDS, &ConnectUser::finish);
    dispatch(CardEvent::GET_USER_CARDS);
}

void ConnectUser::finish() {
    unlistenAll();
    dispatch(EventApplication::INIT_CRM);
    if (_notifyUpdate)
        dispatch(WhiskoraUserEvent::USER_UPDATED, inject<MyUserModel>().myUser, -1, -1);
    FacebookCommand::REACTIVE = false;
    setStageTouchable(true);
    hideLoading();
}

} // namespace game
