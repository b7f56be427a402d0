// Carries the duel between the bus and the board screen: the server's verdicts to the screen, and the player's
// placements and bonuses to the duel link, or to the tutorial while it plays the duel on the device.
#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/DuelRecords.h"

namespace platform {
class Texture;
}

namespace game {

class BossVO;
class GameScreen;
struct BonusUse;

class GameMediator : public MediatorOf<GameScreen> {
protected:
    void onRegister() override;

private:
    void listenToDuel();
    void askBoss();
    void onMapInfos(int map, int boss);
    void onBossInfos(const Ref<BossVO>& boss);
    void startMusic();

    void onReady();
    void onPlayers(const PlayersVO& players);
    void onBonuses(const Bonuses& bonuses);
    void onViewReady();
    void onGetBossPortrait(int boss);
    void onBossPortrait(const Ref<Texture>& portrait);
    void onPlaceCard(const CardPlacement& placement);
    void onTurnReady();
    void onStepFinished();
    void onUseBonus(const BonusUse& use);

    void onGameStart(const GameStart& start);
    void onCardAdd(const CardPlacement& placement);
    void onCardAddedError();
    void onUpdateBoardCard(const BoardCardUpdate& update);
    void onChangePlayerTurn(int player);
    void onUpdateScore(int own, int other);
    void onSendMask(int player);
    void onSendLock(const std::string& id, int player);
    void onSendTrap(int cell, int player);
    void onGameFTU(int mode);
    void onDesactiveCards(int player);
    void onActiveCard(int cardId, int player);
    void onActiveBox(int cell);

    void onGameEnd();
    void onGameResult(const GameResult& result);
    void playEndBanner(const GameResult& result);
    void leaveForEnd();
    void onEndGameAnim();

    bool _started = false;
    bool _mapInfos = false;
};

} // namespace game
