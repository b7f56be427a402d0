#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/commands/events/SocketEvent.h"

namespace game {

/// Follows one duel: it applies what the duel server announces to the model and tells the board. It stays to answer
/// for the result until the next duel's command takes over.
class GameCommand : public Command {
public:
    void execute();

private:
    void onGameStart(const GameStartMessage& start);
    void onCardAdded(const CardAddedMessage& added);
    void onCardUpdated(const UpdateCardMessage& update);
    void onPlayerTurn(const PlayerTurnMessage& turn);
    void onBoardError();
    void onGameEnd();
    void onResult(const GameResultMessage& message);
    void sendResult();

    void liftExpiredBonuses();
};

} // namespace game
