// The pages of the weekly ranking, and the time to the next tournament.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/model/vo/RankingPage.h"

namespace game {

/// Turns a page of the friends' ranking. The general ranking has none, and gives no answer.
class GetPageRankPlayersCommand : public CallBackCommand {
public:
    void previous(const std::string& type, const Callback<RankingPage>& onPage) { turn(-1, type, onPage); }
    void next(const std::string& type, const Callback<RankingPage>& onPage) { turn(1, type, onPage); }

private:
    void turn(int step, const std::string& type, const Callback<RankingPage>& onPage);
    Users orderedUsers(const Users& friends) const;
};

class ResetRankingPage : public SimpleCommand {
public:
    void execute();
};

class GetTimeToNextTournamentCommand : public AMFCommand {
public:
    void execute();

private:
    void onTime(const Value& time);
};

} // namespace game
