#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "utils/views/ScreenBuilder.h"

namespace game {

class UIMultiplayerComingSoon;
class UIMultiplayerRank;

/// The lobby of duels against other players: the player's rank panel with the duel button, over what is to come.
class MultiplayerScreen : public ScreenBuilder, public FTUMultiplayerTarget {
public:
    static constexpr EventType<> CHECK_DECK{"WhiskoraUserEvent.checkDeck"};
    static constexpr EventType<> VIEW_READY_FOR_MEDIATOR{"EventApplication.viewReady"};
    static constexpr int DEFAULT_RANK = 10;

    MultiplayerScreen();

    void setRank(int rank);
    int rank() const { return _rank; }
    /// What the duel button does: the deck check, once the rats are there.
    void play() override;
    /// Null before the build.
    Ref<WhiskoraBtn> getBtnDuel() const override;
    void replaceBtnDuel(Ref<Node> dpo = nullptr) override;
    std::vector<Rect> panels() const override;
    const Ref<UIMultiplayerRank>& rankPanel() const { return _rankPanel; }

protected:
    void _buildView() override;

private:
    void checkDeck() { callEvent(CHECK_DECK); }

    Ref<UIMultiplayerRank> _rankPanel;
    Ref<UIMultiplayerComingSoon> _comingSoon;
    int _rank = DEFAULT_RANK;
};

} // namespace game
