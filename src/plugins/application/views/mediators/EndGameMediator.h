#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

class EndGameScreen;

/// Fetches the stored result for the end screen, and carries its posts and its rank-up to the rest of the game.
class EndGameMediator : public MediatorOf<EndGameScreen> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onScreenReady();
    void onGameResult(const GameResult& result);
    void onViewReady();
    void onRankUp();
    void share(const WhiskoraShareVO& record);
    void onShared(const std::string& kind);

    Ref<MyUserVo> _player;
};

} // namespace game
