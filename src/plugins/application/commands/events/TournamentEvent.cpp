/*
 * Routes the ranking and tournament-time events to their commands; RELANCE_PLAYER gets no command
 * here.
 */
#include "plugins/application/commands/events/TournamentEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/tournament/TournamentCommands.h"

namespace game {

void TournamentEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetTimeToNextTournamentCommand>(GET_TOURNAMENT_TIME);
    // Both directions share one command class, so the method named here decides which way the page
    // moves.
    commandMap.mapEvent<GetPageRankPlayersCommand>(GET_PREV_FRIEND_PAGE, &GetPageRankPlayersCommand::previous);
    commandMap.mapEvent<GetPageRankPlayersCommand>(GET_NEXT_FRIEND_PAGE, &GetPageRankPlayersCommand::next);
    commandMap.mapEvent<ResetRankingPage>(RESET_RANKING_PAGE);
}

} // namespace game
