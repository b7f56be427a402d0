#pragma once

#include "plugins/application/Prelude.h"
#include "utils/popup/Popup.h"

namespace game {

class BossVO;

/// The player's next boss: its name, its objective, its figure and the card it gives, with the button that starts the
/// duel. It frees the boss record when it goes.
class BossInfosPopup : public Popup {
public:
    static constexpr const char* ID = "bossInfosPopup";
    /// The challenge was accepted; the popup then closes itself.
    static constexpr EventType<> DUEL{"BossInfosPopup.duel"};

    BossInfosPopup(Ref<Container> owner, Ref<BossVO> boss);

    /// Keeps the player on the challenge, for the tutorial.
    void desactiveClickForFtu();
    /// Null before the build.
    const Ref<WhiskoraBtn>& btnDuel() const { return _btnDuel; }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void showObjective();
    void showFigure();
    void showReward();
    void challenge();

    Ref<BossVO> _boss;
    Ref<WhiskoraBtn> _btnDuel;
    bool _closeLocked = false;
};

} // namespace game
