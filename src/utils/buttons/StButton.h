// The stock button with a named callback. Unlike the game's own buttons it is a node, and a press can be slid off it.
#pragma once

#include "platform/uikit/Button.h"
#include "utils/ui/NamedCallbacks.h"

namespace utils {

class StButton : public Button, public NamedCallbacks {
public:
    static constexpr EventType<StButton&> CLICK{"StButton.click"};

    explicit StButton(Ref<Texture> upState, const std::string& text = {}, const Callback<StButton&>& clicFct = {},
                      Ref<Texture> downState = nullptr);

    StButton& show();
    StButton& hide();
    StButton& move(double posX, double posY);

protected:
    void setUp() override;

    virtual void _buildUI() {}
    virtual void _buildBehavior();

private:
    void onTriggered() { callEvent(CLICK, *this); }
};

} // namespace utils
