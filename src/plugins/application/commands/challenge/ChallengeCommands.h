// Challenges between players, and who is online to be challenged.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/SocketEvent.h"

namespace game {

/// Challenges another player, or answers a challenge.
class ChallengeCommand : public Command {
public:
    void execute(const ChallengeAction& action);

private:
    void ask(const ChallengeAction& action);
    void answer(const ChallengeAction& action, bool accept);
    void onResult(const ChallengeResultMessage& result);
};

/// Shows a received challenge, or refuses it for a player who cannot duel yet.
class RequestChallengeCommand : public AMFCommand {
public:
    void execute(const ChallengeAskMessage& challenge);

private:
    void onDecks(const ChallengeAskMessage& challenge, const Value& decks);
};

class OtherPlayersCommand : public Command {
public:
    void execute(const PlayerStatusMessage& report);
    void reset();
};

} // namespace game
