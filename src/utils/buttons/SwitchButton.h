// An on/off switch, on a container that holds its track and the knob image "switchBtn". A touch flips it and calls
// back.
#pragma once

#include "utils/buttons/BasicButton.h"

namespace utils {

class SwitchButton : public BasicButton {
public:
    explicit SwitchButton(Ref<Node> dpo, Callback<> onTouchFct = {}, bool state = false);

    bool state() const { return _state; }
    /// Changes the knob's picture, but not its place.
    void setState(bool state);

protected:
    void _buildUI() override;
    void _touchBegan() override {}
    void _touchEnd() override;

private:
    double knobX() const;

    bool _state;
    double _trackWidth = 0;
    Ref<Image> _switchImg;
};

} // namespace utils
