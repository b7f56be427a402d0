#pragma once

#include "plugins/application/Prelude.h"
#include "utils/buttons/WhiskoraBtn.h"

namespace game {

class UISpotRank;

/// The lobby's rank panel: the level, the pills of this level and of the next, the row of spots, and the duel button.
class UIMultiplayerRank : public BasicStUI {
public:
    static constexpr EventType<> RUN_DUEL{"UIMultiplayerRang.RUN_DUEL"};

    explicit UIMultiplayerRank(Ref<Node> dpo);

    void setRank(int rank);
    int rank() const { return _rank; }
    const Ref<WhiskoraBtn>& getBtnDuel() const { return _btnDuel; }
    /// Gives the duel button its own action back, and puts the node (by default the button's) on the panel again.
    void replaceBtnDuel(Ref<Node> dpo = nullptr);
    const std::vector<Ref<UISpotRank>>& spots() const { return _spots; }

protected:
    void _buildUI() override;

private:
    void drawSpots();
    void runDuel() { callEvent(RUN_DUEL); }

    Ref<WhiskoraBtn> _btnDuel;
    Ref<Sprite> _spotsRow;
    std::vector<Ref<UISpotRank>> _spots;
    int _rank = 10;
};

/// Announces what is yet to come to duels between players.
class UIMultiplayerComingSoon : public BasicStUI {
public:
    explicit UIMultiplayerComingSoon(Ref<Node> dpo) : BasicStUI(std::move(dpo)) {}

protected:
    void _buildUI() override;
};

} // namespace game
