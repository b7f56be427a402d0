// The end banner of a boss duel: the result, the victory condition and a stamp that says whether it was met. When it
// has played, it tells the board screen, which leaves for the boss's dialog.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
}

namespace game {

class UIBoardEndGame : public BasicStUI {
public:
    static constexpr EventType<> END_GAME_ANIM{"endGameAnim"};
    /// From the start to "endGameAnim".
    static constexpr double SECONDS = 3.9;

    UIBoardEndGame(Ref<Sprite> container, bool win, std::string goal, int bossId, bool goalMet);

protected:
    void _buildUI() override;

private:
    void showFrame();
    void showCondition();
    void squashStamp();
    void settleStamp();
    void finish() { callEvent(END_GAME_ANIM); }

    bool _win;
    std::string _goal;
    [[maybe_unused]] int _bossId;
    bool _goalMet;
    Ref<Image> _title;
    Ref<Sprite> _frame;
    Ref<Sprite> _badge;
    Ref<Image> _conditionTitle;
    Ref<Image> _goalText;
    Ref<Image> _stamp;
    double _stampScale = 1;
};

} // namespace game
