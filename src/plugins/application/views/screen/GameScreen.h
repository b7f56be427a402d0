// Where a duel is played. It only shows what the duel server decides: it sends the local player's placements and
// bonus uses, and replays every verdict (a card placed, captured or degraded, the turn given, a bonus applied, the end)
// as animations, one at a time.
#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "utils/views/StNavigationView.h"

#include <array>

namespace platform {
class Quad;
class QuadBatch;
class Texture;
struct Touch;
} // namespace platform

namespace game {

class Bag;
class BossVO;
class UIBoard;
class UIBoardEndGame;
class UIBoardGoal;
class UICard;
class UIGameHud;
class UIPlayerHand;
class UIRatAttack;
class UITurnAnimation;

/// A bonus aimed at its target: the card's id for the injection and the lock, the cell for the trap.
struct BonusUse {
    int id = -1;
    std::string card;
    int cell = -1;
};

class GameScreen : public StNavigationView, public FTUGameTarget {
public:
    static constexpr EventType<> READY{"GameScreen.ready"};
    static constexpr EventType<> APP_VIEW_READY{"EventApplication.viewReady"};
    static constexpr EventType<CardPlacement> PLACE_CARD{"placeCard"};
    static constexpr EventType<BonusUse> USE_BONUS{"useBonus"};
    static constexpr EventType<> TURN_READY{"GameLBEvent.TURN_READY"};
    static constexpr EventType<> STEP_FINISHED{"GameLBEvent.STEP_FINISHED"};
    /// The player's current boss.
    static constexpr EventType<int> GET_BOSS_PORTRAIT{"BossEvent.getBossPortrait"};
    static constexpr EventType<> END_GAME_ANIM{"endGameAnim"};

    static constexpr std::array<const char*, 4> ATLASES{"game", "animDegrad_virus", "animDegrad_mecha",
                                                        "animDegrad_radioactif"};

    GameScreen();

    void initialize() override;

    void createPlayers(const Ref<MyUserVo>& player, const Ref<MyUserVo>& opponent);
    void showBossPortrait(const Ref<Texture>& portrait);
    void drawBonuses(const Bonuses& bonuses);
    void drawGame(int side, int currentPlayerId);
    void addCardToHand(int player, const Ref<Card>& card);
    void addCardToBoard(bool ftu, const std::string& idCard, int position, int player);
    void cancelAddCardToBoard();
    void updateBoardCard(bool ftu, const Ref<Card>& card, int slotUpdate, int slotEnemy);
    void saveScore(int scoreP1, int scoreP2);
    void changeTurn();

    void injectCard(const Ref<Card>& card, int player);
    void maskCard(int player);
    void removeMaskCard(int player);
    void lockCard(const std::string& cardId, int player);
    void removeLockCard(const std::string& cardId, int player);
    void addTrap(int position, int player);
    void activeTrap(const Ref<Card>& card, int player);
    void startEndGameAnimation(const GameResult& result);

    // What the tutorial drives.
    void activeCards(bool value, int player);
    void activeCardIdFTU(bool value, int cardId, int player);
    void activeBox(int box);
    void showMaskFTUDegrad() override;
    void hideMaskFTUDegrad() override;
    void showRulesPicture(bool shown) override;
    std::vector<Rect> lessonKeepClear() const override;
    std::vector<Rect> cardsInSight() const override;
    std::vector<Rect> freeCells() const override;
    Rect hostCorner() const override;
    Rect playingBanner() const override;
    /// The local player's hand card of that catalogue id, or null.
    Ref<UICard> getCardByCID(int cid) override;
    int tutoMode() const { return _tutoMode; }
    void setTutoMode(int mode);

    int playerTurn = 0;
    int currentPlayerId() const { return _currentPlayer; }
    const Ref<UIPlayerHand>& playerHand() const { return _ownHand; }
    const Ref<UIPlayerHand>& opponentHand() const { return _opponentHand; }
    const Ref<UIBoard>& board() const { return _board; }
    const Ref<Bag>& bag() const { return _bag; }
    const Ref<UIGameHud>& hud() const { return _hud; }
    const Ref<Quad>& veil() const { return _veil; }
    int selectedBonus() const { return _selectedBonus; }
    bool gameDrawn() const { return _board != nullptr; }

    int mapId = 0;
    Ref<BossVO> bossInfos;

protected:
    void _buildView() override;

private:
    void loadNextAtlas(std::size_t index);
    void createHud();
    void drawDecoration();
    void createHands();
    void placeHand(const Ref<UIPlayerHand>& hand, bool own);
    Cards cardsOf(int player) const;
    std::vector<Ref<UICard>>& cardWidgets(int player);
    Ref<UICard> findWidget(const std::string& id, int player);

    void isOnBoard(Point point, const Callback<bool>& answer);
    void onMoveOnBoard(const Ref<UICard>& card, Point point);
    void onMoveOutBoard();
    void onAddOnBoard(const std::string& id, Point point);
    void onClickOnBoard();
    void onSelectedCard(const Ref<UICard>& card);
    void onPlacementShown();
    void onStepShown();
    void sendPlacement(const std::string& id, int cell);
    void onAttackEnded();

    void onBagTouch(const Touch& touch);
    void onSelectBonus(int id);
    void onBonusCard(const Ref<UICard>& card);
    void onTrapCell();
    void bonusChosen(const BonusUse& use);
    void cancelBonus();
    /// Brought to the front, for a bonus's target to be lifted above it, unless told otherwise.
    void showVeil(bool toFront = true);
    void hideVeil();
    void normalOrder();
    void tutorialOrder();
    void setTouchableAll(bool touchable);

    int _currentPlayer = 0;
    int _opponent = 1;
    int _side = 3;
    int _playerBoss = 1;
    int _selectedBonus = -1;
    bool _bonusUsed = false;
    /// The player's card of this turn is on the board; the server names the next turn once both boards have shown it.
    bool _turnSpent = false;
    int _tutoMode = -1;
    std::array<int, 2> _scores{5, 5};
    std::array<std::vector<Ref<UICard>>, 2> _cards;

    Ref<Quad> _background;
    Ref<QuadBatch> _bricks;
    Ref<Quad> _shadow;
    Ref<UIGameHud> _hud;
    Ref<UIBoard> _board;
    Ref<UIPlayerHand> _ownHand;
    Ref<UIPlayerHand> _opponentHand;
    Ref<Bag> _bag;
    Ref<Quad> _veil;
    Ref<UIRatAttack> _attack;
    Ref<UITurnAnimation> _turn;
    Ref<UIBoardGoal> _goal;
    Ref<UIBoardEndGame> _end;
};

} // namespace game
