// The boss's victory condition in a boss duel: its badge hangs on the boss's flag, and a tap on it slides the panel of
// the condition in from the right, under the header, and back out. The hands fill the height below the header, so
// nothing of it stays put over their cards.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
}

namespace game {

class BossVO;

class UIBoardGoal : public BasicStUI {
public:
    UIBoardGoal(Ref<Sprite> container, Ref<BossVO> boss);

    /// Slides open when closed, and back.
    void toggle();
    /// Hangs the badge on the boss's flag, and lets the panel open under the header: both on the stage.
    void placeBy(const Rect& flag, double headerBottom);

protected:
    void _buildUI() override;

private:
    Ref<Sprite> drawPanel();
    double closedX() const;
    double openX() const;
    void onClosed();

    Ref<BossVO> _boss;
    Ref<Image> _panel;
    Ref<Node> _arrow;
    Ref<Sprite> _holder;
    Ref<Sprite> _badge;
    bool _open = false;
};

/// The picture of a victory condition: a frame, plain and mirrored, with the condition's icon; none for an unknown
/// condition.
Ref<Sprite> drawConditionBadge(const std::string& victoryType);

} // namespace game
