// The player's side of a duel: each command passes one request on to the duel server, or answers one question.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/model/vo/DuelRecords.h"

namespace game {

class PlaceCardCommand : public Command {
public:
    void execute(const CardPlacement& placement);
};

class TurnReadyCommand : public Command {
public:
    void execute();
};

class SendPlayerReadyCommand : public Command {
public:
    void execute();
};

class SendChoosenDeckCommand : public Command {
public:
    void execute(int deck);
};

class LeaveRoomCommand : public Command {
public:
    void execute();
};

class GameLeaveCommand : public Command {
public:
    void execute();
};

class GetGamePlayersCommand : public CallBackCommand {
public:
    void execute(const Callback<PlayersVO>& answer);
};

} // namespace game
