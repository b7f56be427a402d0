#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
}

namespace game {

/// The header's count of the two currencies, drawn into one picture.
class UICredits : public BasicStUI {
public:
    static constexpr EventType<> TOUCH{"touch"};

    explicit UICredits(const Ref<Image>& picture);

    void updateCredits(int credit1 = 0, int credit2 = 0);

protected:
    void _buildUI() override { updateCredits(); }
    void _buildBehavior() override;

private:
    void onPress();
    void onLift();
};

} // namespace game
