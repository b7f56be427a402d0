#pragma once

#include "platform/display/Touch.h"
#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// The bobbing "attack" plate under the player's marker.
class BtnAttack : public BasicStUI {
public:
    BtnAttack(Ref<Container> dpo, Callback<> onClick);

    void startAnim();
    /// Stops its tweens and touches.
    void remove();

protected:
    void _buildUI() override;

private:
    void bob(double distance);
    void onTouch(const Touch& touch);

    Callback<> _onClick;
};

} // namespace game
