#pragma once

#include "fw/tools/time/Ticker.h"
#include "platform/display/Color.h"
#include "platform/display/Touch.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/DialogLine.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/text/Labels.h"
#include "utils/views/StNavigationView.h"

namespace platform {
class Image;
class ParticleSystem;
class QuadBatch;
class Sprite;
class Stage;
} // namespace platform

namespace game {

class UIBossDuelResult;
class UIGainCard;
class Zuvo;

/// The scene around a boss duel: the boss comes in and speaks, one bubble a tap, and its lines may play small scripted
/// actions. Before the duel the lines lead to the boss room; after it, to the result panel and the reward card.
class BossDialogScreen : public StNavigationView, public TickerListener {
public:
    static constexpr const char* BEFORE = "BEFORE";
    static constexpr const char* WIN = "WIN";
    static constexpr const char* LOOSE = "LOOSE";

    static constexpr EventType<> ATLAS_READY{"BossDialogScreen.atlasReady"};
    static constexpr EventType<> APPLICATION_VIEW_READY{"EventApplication.viewReady"};
    /// The dialog's kind and the line's number, such as "BEFORE_1".
    static constexpr EventType<std::string> GET_DIALOG{"BossDialogScreen.getDialog"};
    static constexpr EventType<> ASK_GAME_RESULT{"askGameResult"};
    static constexpr EventType<> GET_BOSS_PORTRAIT{"BossEvent.getBossPortrait"};
    static constexpr EventType<> SHOW_REWARD{"BossDialogScreen.SHOW_REWARD"};
    static constexpr EventType<> RETURN_MAP{"BossDialogScreen.RETURN_MAP"};
    static constexpr EventType<> RESTART{"BossDialogScreen.RESTART"};
    static constexpr EventType<WhiskoraShareVO> ON_SHARE{"BossDialogScreen.ON_SHARE"};

    BossDialogScreen();

    /// The zone's backdrop, tinted unless `color` is -1.
    void showBackground(int mapId, int color = -1);
    void showBoss(const Ref<BossVO>& boss);
    void showDialog(const DialogLine& line);
    void hideBoss();
    void showDuelResult(const PlayersVO& players, const GameResult& result);
    void showBossHud(const Ref<Texture>& portrait);
    void showBossReward(const BossRewardVO& reward);

    void tick() override;

    const std::string& dialogType() const { return _dialogType; }
    /// Asks for the line of that kind whose turn it is.
    void setDialogType(const std::string& type);
    int lineNumber() const { return _lineNumber; }
    /// The figure that speaks for the boss; null once the boss has died.
    const Ref<QuadBatch>& bossFigure() const { return _boss; }
    bool bubbleShown() const;

    BasicStView& hide() override;

protected:
    void _buildView() override;
    void tearDown() override;

private:
    using Action = void (BossDialogScreen::*)(const DialogLine&);

    void buildBubble();
    void buildContinueText();
    void bossArrived();
    void startTalking();
    void askLine();
    void onStageTouch(const Touch& touch);
    void lineFaded();
    void stopListening();
    void endLines();
    /// Where the boss stands once it has left by the right.
    double bossOffStageX() const;
    void say(const std::string& text, bool byBoss, Point offset = {});
    void placeTexts();
    /// The bubble's full width and height at its current scale.
    double bubbleWidth() const;
    double bubbleHeight() const;
    /// The lines' text, as wide as the bubble lets it be.
    TextStyle dialogStyle() const;

    void showPotion(const DialogLine& line);
    void showPerso2(const DialogLine& line);
    void attackRat(const DialogLine& line);
    void response(const DialogLine& line);
    void die(const DialogLine& line);
    void centerPerso2WithPotion(const DialogLine& line);
    void fadePerso2WithPotion(const DialogLine& line);
    static Action actionNamed(const std::string& word);

    void ratArrived(const Ref<Sprite>& rat);
    void ratGone(const Ref<Sprite>& rat);
    void bossDied();
    void potionBurst(const Ref<ParticleSystem>& particles);
    void potionTransformed(const Ref<ParticleSystem>& particles, const std::string& bossPicture);
    void flash(Color color, double seconds);
    void moveBossBy(double dx, double seconds);
    void leftScene();
    void buildResultPanel(const PlayersVO& players, const GameResult& result);

    std::string _dialogType = BEFORE;
    int _lineNumber = 1;
    bool _fading = false;
    /// Set while a popup over the scene (a duel's time-out) holds the boss's first words back.
    bool _heldByPopup = false;
    /// 1 while the bubble points to the boss, on the right; -1 towards the host, on the left.
    double _facing = 1;
    Stage* _touchStage = nullptr;
    Ref<BossVO> _record;
    Ref<QuadBatch> _background;
    Ref<QuadBatch> _boss;
    Ref<QuadBatch> _bubble;
    Ref<Image> _dialogText;
    Ref<Image> _continueText;
    Point _bubbleCenter;
    double _bubbleBaseHeight = 0;
    Ref<Image> _potion;
    Ref<Zuvo> _zuvo;
    Ref<Sprite> _resultLayer;
    Ref<Sprite> _rewardLayer;
    Ref<UIBossDuelResult> _resultPanel;
    Ref<UIGainCard> _reward;
};

} // namespace game
