// Questions about a boss, each answered before the dispatch returns.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/commands/events/BossEvent.h"

namespace game {

class GetBossInfos : public CallBackCommand {
public:
    void execute(int bossId, const Callback<Ref<BossVO>>& answer, bool withDisplay, bool withPortrait);
};

class GetBossPortrait : public CallBackCommand {
public:
    void execute(int bossId, const Callback<Ref<Texture>>& answer);
};

class GetBossDisplay : public CallBackCommand {
public:
    void execute(int bossId, const Callback<Ref<Container>>& answer);
};

class GetBossReward : public CallBackCommand {
public:
    void execute(int bossId, const Callback<BossRewardVO>& answer);
};

class GetCurrentBossId : public CallBackCommand {
public:
    void execute(const Callback<int>& answer);
};

/// One line of the current boss. Past the last one there is no answer, but `BossEvent::BOSS_DIALOG_FINISH`.
class GetBossDialog : public CallBackCommand {
public:
    void execute(const std::string& line, const Callback<DialogLine>& answer);

private:
    bool lessonDealsNext();
};

} // namespace game
