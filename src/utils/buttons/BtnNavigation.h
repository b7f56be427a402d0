// A button of the header's row, with an icon or a text. It is selected or not, and active or not. Its origin is its
// top centre.
#pragma once

#include "platform/display/Color.h"
#include "utils/buttons/DrawnButton.h"

namespace utils {

class BtnNavigation : public DrawnButton {
public:
    static constexpr EventType<BtnNavigation&> SELECT{"BtnNavigation.select"};
    /// In place of an icon's name: the blue button of the social network, which shows the text.
    static constexpr const char* SOCIAL_ICON = "FB";

    BtnNavigation(Ref<Container> dpo, std::string icon, std::string text = {}, Callback<BtnNavigation&> onClick = {});

    /// Registers `onClickFct` again, after somebody has replaced it.
    void attachOnClick();

    void select() { setBackground("BtnDown"); }
    void deselect() { setBackground("BtnBackground"); }
    void active();
    /// Dark and untouchable.
    void desactive();

    /// Shows a text in place of the icon.
    void changeTxt(const std::string& str);

    const Ref<Image>& icon() const { return _icon; }
    void setIcon(Ref<Image> icon) { _icon = std::move(icon); }

    /// The screen that this button opens.
    std::string action;
    Callback<BtnNavigation&> onClickFct;

protected:
    void _buildUI() override;
    void touchEnd() override { callEvent(SELECT, *this); }

private:
    bool isSocial() const { return _sIcon == SOCIAL_ICON; }
    void setBackground(std::string_view textureName);
    void showIcon(Ref<Texture> texture);
    void showText(bool multiLine, double maxWidth);
    void setTint(Color tint);

    std::string _sIcon;
    std::string _txtStr;
    Ref<Image> _background;
    Ref<Image> _icon;
};

} // namespace utils
