// A toggle that ticks a whole list, then unticks it. Its container holds the image "inputGood" and the field "label".
#pragma once

#include "utils/buttons/BasicButton.h"

namespace utils {

class SelectAllBtn : public BasicButton {
public:
    /// `onToggled` gets true to select all, and false to deselect all.
    SelectAllBtn(Ref<Node> dpo, Callback<bool> onToggled);

    /// Whether the tick is shown, which it is while the next press would select all.
    bool state() const { return child("inputGood")->visible(); }

protected:
    void _buildUI() override;
    void _touchBegan() override {}
    void _touchEnd() override;

private:
    void showState(bool ticked);

    Callback<bool> _onToggled;
};

} // namespace utils
