/*
 * Routes requests about the player to the commands that serve them. A request and its answer are
 * separate events: GET_USER_FRIENDS is bound here, while the SEND_USER_FRIENDS that its command
 * dispatches is left to whoever listens for it.
 */
#include "plugins/application/commands/events/WhiskoraUserEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/challenge/ChallengeCommands.h"
#include "plugins/application/commands/collection/CollectionCommands.h"
#include "plugins/application/commands/friends/FriendCommands.h"
#include "plugins/application/commands/inbox/InBoxCommands.h"
#include "plugins/application/commands/session/AccountCommands.h"
#include "plugins/application/commands/session/LoginCommands.h"
#include "plugins/application/commands/tutorial/ProgressCommands.h"
#include "plugins/application/commands/user/UserCommands.h"

namespace game {

void WhiskoraUserEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<ConnectWithFacebook>(GET_USER_TOKEN);
    commandMap.mapEvent<DeconnectUser>(LOGOUT);
    commandMap.mapEvent<GetUserInfos>(GET_USER_INFOS);
    commandMap.mapEvent<UpdateUserCommand>(UPDATE_USER);
    commandMap.mapEvent<UpdateDataCommand>(UPDATE_DATA);
    // The method is named because this binding does not go to execute.
    commandMap.mapEvent<OtherPlayersCommand>(RESET_PLAYERS_STATUS, &OtherPlayersCommand::reset);
    commandMap.mapEvent<GetUserFriendsCommand>(GET_USER_FRIENDS);
    // This command may itself dispatch GET_USER_FRIENDS and wait for the list, so it depends on
    // the binding above.
    commandMap.mapEvent<VerifPassFriendCommand>(VERIF_PASS_FRIEND);
    commandMap.mapEvent<UpdateInBoxCommand>(UPDATE_INBOX);
    commandMap.mapEvent<GetInBoxCommand>(GET_INBOX);
    commandMap.mapEvent<ValidateInBoxCommand>(VALIDATE_INBOX);
    commandMap.mapEvent<SetInboxRequestCommand>(SET_INBOX_REQUEST);
    commandMap.mapEvent<CheckDeck>(CHECK_DECK);
    commandMap.mapEvent<GetFTUStatusCommand>(IS_FTU);
}

} // namespace game
