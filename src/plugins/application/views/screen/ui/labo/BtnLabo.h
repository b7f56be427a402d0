#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
}

namespace game {

/// A tab of the laboratory: a plate with an icon and a label, lit while selected.
class BtnLabo : public BasicStUI {
public:
    /// With the tab that was pressed.
    static constexpr EventType<Ref<BtnLabo>> SELECT{"BtnLabo.select"};

    BtnLabo(Ref<Node> dpo, std::string iconName, std::string labelKey);

    void select();
    void deSelect();
    void setLabel(const std::string& text);
    bool selected() const { return _selected; }

protected:
    void _buildUI() override;
    void _buildBehavior() override;

private:
    void onTouchBegan();
    void onTouchEnded();
    void drawLabel();

    std::string _iconName;
    std::string _label;
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Image> _text;
    bool _selected = false;
};

} // namespace game
