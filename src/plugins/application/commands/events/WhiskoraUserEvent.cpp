#include "plugins/application/commands/events/WhiskoraUserEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/challenge/ChallengeCommands.h"
#include "plugins/application/commands/session/AccountCommands.h"
#include "plugins/application/commands/session/LoginCommands.h"
#include "plugins/application/commands/user/UserCommands.h"

namespace game {

void WhiskoraUserEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<ConnectWithFacebook>(GET_USER_TOKEN);
    commandMap.mapEvent<DeconnectUser>(LOGOUT);
    commandMap.mapEvent<GetUserInfos>(GET_USER_INFOS);
    commandMap.mapEvent<UpdateUserCommand>(UPDATE_USER);
    commandMap.mapEvent<UpdateDataCommand>(UPDATE_DATA);
    commandMap.mapEvent<OtherPlayersCommand>(RESET_PLAYERS_STATUS, &OtherPlayersCommand::reset);
}

} // namespace game
