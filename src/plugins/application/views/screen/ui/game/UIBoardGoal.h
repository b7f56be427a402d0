// The boss's victory condition in a boss duel: a tab at the bottom right that slides open on a tap.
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

protected:
    void _buildUI() override;

private:
    Ref<Sprite> drawPanel();
    double closedX() const;

    Ref<BossVO> _boss;
    Ref<Image> _panel;
    Ref<Node> _arrow;
    Ref<Sprite> _holder;
    bool _open = false;
    /// How much of the panel shows when closed: the title, and none of the goal text.
    double _closedWidth = 0;
};

/// The picture of a victory condition: a frame, plain and mirrored, with the condition's icon; none for an unknown
/// condition.
Ref<Sprite> drawConditionBadge(const std::string& victoryType);

} // namespace game
