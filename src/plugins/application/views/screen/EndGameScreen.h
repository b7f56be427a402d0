#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/views/StNavigationView.h"

namespace utils {
class BtnBuilder;
class Popup;
} // namespace utils

namespace game {

class RankUpPopup;
class UIPlayerHud;
class UIPrice;
class UIStar;

/// The end of a duel against another player: the verdict, the score, both players with a crown over the winner, the
/// pills won and the rank's stars; then the rank-up popup, the rating prompt, and the buttons to boast or go back.
class EndGameScreen : public StNavigationView {
public:
    static constexpr int LOST = 0;
    static constexpr int WIN = 1;
    static constexpr int DRAW = 2;

    static constexpr EventType<> READY{"EndGameScreen.Ready"};
    static constexpr EventType<> RANKUP{"Rankup"};
    static constexpr EventType<> VIEW_READY_FOR_MEDIATOR{"EventApplication.viewReady"};
    static constexpr EventType<WhiskoraShareVO> SHARE{"FacebookEvent.share"};

    EndGameScreen();

    /// Draws the stored result of the duel just ended; `show` then reveals it.
    void drawResult(const GameResult& result);
    /// Only the continue button, for want of a result.
    void drawWithoutResult();
    BasicStView& show() override;
    void hideReplay();
    /// "score" takes the share button away; "rankup" closes the rank-up popup.
    void hideButtonShare(const std::string& kind);

    const Ref<MyUserVo>& getPlayer() const { return _player; }
    const Ref<MyUserVo>& getOpponent() const { return _opponent; }
    int getNewRank() const { return _newRank; }
    int resultKind() const { return _result; }
    /// The post of a win.
    WhiskoraShareVO sharePost() const;

protected:
    void _buildView() override;
    void tearDown() override;

private:
    void drawHeading();
    void drawScores();
    void drawFlags();
    void drawGains(double top);
    double drawStars(double top);
    void drawButtons();

    void revealPlayers();
    void revealGains();
    void onGainsShown();
    void showRankUp();
    void onRankUpClosed();
    void showNotation();
    void showButtons();
    void onContinue();
    void onShare();

    int _result = LOST;
    int _score = 0;
    int _newRank = 0;
    int _currentRank = 0;
    int _nbRanking = 0;
    int _nbPills = 0;
    bool _mustPushNewRank = false;
    bool _drawn = false;
    Ref<MyUserVo> _player;
    Ref<MyUserVo> _opponent;

    Ref<Image> _title;
    Ref<Image> _vs;
    std::array<Ref<Image>, 2> _scores;
    /// The local player's on the left and the opponent's on the right; each flag goes into its holder.
    std::array<Ref<Sprite>, 2> _flags;
    std::array<Ref<UIPlayerHud>, 2> _huds;
    Ref<Image> _crown;
    Ref<UIPrice> _pills;
    Ref<Image> _rankLine;
    std::vector<Ref<UIStar>> _stars;
    Ref<Image> _rankingLine;
    Ref<BtnBuilder> _btnContinue;
    Ref<BtnBuilder> _btnShare;
    Ref<RankUpPopup> _rankUpPopup;
    Ref<Popup> _notationPopup;
};

} // namespace game
