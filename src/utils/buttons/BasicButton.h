// Makes a button of any node: it shrinks while it is held, and acts when the finger is lifted, wherever that is.
// A value for the action is bound to it: `callback(&Shop::buy, item)`.
#pragma once

#include "utils/ui/BasicStUI.h"

namespace utils {

class BasicButton : public BasicStUI {
public:
    explicit BasicButton(Ref<Node> dpo, Callback<> onTouchFct = {}, bool autoInit = true);

    /// Whether the node takes touches.
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    void setEnabled(bool enabled);

    Callback<> onTouch;

protected:
    void _buildBehavior() override;

    virtual void _touchBegan();
    virtual void _touchEnd();
};

/// The sound of a button being pressed.
void playClickSound();

} // namespace utils
