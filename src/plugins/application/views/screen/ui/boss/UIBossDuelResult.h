#pragma once

#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/ui/BasicStUI.h"

namespace game {

class UIPlayerHud;

/// The panel that closes a boss duel: the outcome in words, both players' flags across "VS" with their cards, the
/// two conditions of a boss victory ticked or crossed, and two buttons. It is built out of view and plays its
/// entrance once the boss's portrait is in.
class UIBossDuelResult : public BasicStUI {
public:
    enum class Outcome { Won, Failed, Lost };

    static constexpr EventType<> SHOW_REWARD{"UIBossDuelResult.SHOW_REWARD"};
    static constexpr EventType<> RETURN_MAP{"UIBossDuelResult.RETURN_MAP"};
    static constexpr EventType<> RESTART{"UIBossDuelResult.RESTART"};
    static constexpr EventType<WhiskoraShareVO> SHARE{"UIBossDuelResult.SHARE"};

    /// The owner connects the callbacks, then calls `initialize`.
    UIBossDuelResult(Ref<Node> dpo, Ref<BossVO> boss, PlayersVO players, GameResult result);

    static Outcome outcomeOf(const GameResult& result);
    /// The post that boasts of the win.
    static WhiskoraShareVO sharePost(const GameResult& result, const PlayersVO& players);

    BasicStUI& show() override;
    BasicStUI& hide() override;
    void showBossPortrait(const Ref<Texture>& portrait);

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    struct Condition {
        Ref<Image> icon;
        Ref<Image> text;
    };

    void buildTexts();
    void buildFlags();
    void buildConditions();
    void buildButtons();
    /// `side` is -1 above the separator, 1 below.
    Condition addCondition(const std::string& text, bool met, double edgeY, int side);
    /// A flag in its holder, which the entrance slides and turns.
    Ref<Sprite> makeFlag(Ref<UIPlayerHud>& hud, const Ref<MyUserVo>& player, const char* direction);
    void flagsIn();
    void conditionsIn();
    void buttonsIn();
    void onShare();

    Ref<BossVO> _boss;
    PlayersVO _players;
    GameResult _result;
    Outcome _outcome;
    Ref<Image> _title;
    Ref<Image> _sentence;
    Ref<Image> _versus;
    Ref<Image> _playerCount;
    Ref<Image> _bossCount;
    Ref<QuadBatch> _separator;
    Condition _beat;
    Condition _objective;
    Ref<Sprite> _playerFlag;
    Ref<Sprite> _bossFlag;
    Ref<UIPlayerHud> _playerHud;
    Ref<UIPlayerHud> _bossHud;
    Ref<Node> _firstButton;
    Ref<Node> _secondButton;
};

} // namespace game
