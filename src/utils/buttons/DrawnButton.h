// The base of the buttons that draw themselves. They shrink a little while held, about their top centre, and act when
// the finger is lifted, wherever that is.
#pragma once

#include "utils/ui/BasicStUI.h"

namespace utils {

class DrawnButton : public BasicStUI {
public:
    /// While false, touches do nothing.
    bool enabled = true;

protected:
    using BasicStUI::BasicStUI;

    void _buildBehavior() override;

    virtual void touchBegan() {}
    virtual void touchEnd() = 0;

private:
    void onPressed();
    void onReleased();

    bool _isHeld = false;
};

} // namespace utils
