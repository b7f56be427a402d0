#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/DialogLine.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

class BossDialogScreen;

/// Feeds the boss scene its boss, lines and result, starts the boss duel after the lines before it, and moves the
/// player on after a win. Every request of the scene is about the boss that was current when it opened.
class BossDialogMediator : public MediatorOf<BossDialogScreen> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    void connectView();
    void onAtlasReady();
    void onViewReady();
    void onMapInfos(int map, int currentBoss);
    void onBossInfos(const Ref<BossVO>& boss);
    void onUserInfos(const Ref<MyUserVo>& player);
    void getDialog(const std::string& line);
    void onDialogFinish(bool inTutorialStep);
    void onBonusPopupClosed();
    void onRoomPlayer();
    void onRoomReady();
    void askGameResult();
    void onGameResult(const GameResult& result);
    void onPlayers(const PlayersVO& players);
    void getBossPortrait();
    void showReward();
    void onReward(const BossRewardVO& reward);
    void returnMap();
    void restart();
    void share(const WhiskoraShareVO& post);
    /// Asks for another screen, once: a second tap on the way out changes nothing.
    void leaveFor(const std::string& screen, const std::string& argument);

    int _bossId = 0;
    Ref<MyUserVo> _player;
    std::optional<GameResult> _result;
    bool _dialogDone = false;
    bool _roomAsked = false;
    bool _settingsSent = false;
    bool _leaving = false;
};

} // namespace game
