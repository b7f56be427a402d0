// A button made of a background picture and a label, which is a text or a picture. Its origin is its top centre.
// A value for the action is bound to it: `callback(&Shop::buy, item)`.
#pragma once

#include "utils/buttons/DrawnButton.h"

namespace utils {

class BtnWhiskora : public DrawnButton {
public:
    static constexpr EventType<> SELECT{"BtnWhiskora.select"};

    explicit BtnWhiskora(Ref<Container> dpo, Ref<Texture> texture = nullptr, const Callback<>& click = {});

    /// Null without a texture.
    const Ref<Image>& background() const { return _background; }
    void setTexture(Ref<Texture> texture);
    void moveBackground(double moveX, double moveY);
    void disposeTexture();

    /// Replaces the label picture; the caller places it.
    void setLabelImage(Ref<Node> label, bool autoDispose = true);
    /// The same, in the middle of the background.
    void setCenteredLabelImage(const Ref<Node>& label);

    /// The label moves by `margin` at every call.
    void setLabel(const std::string& label, Point margin = {});
    void moveLabel(unsigned x, unsigned y);

protected:
    void _buildUI() override;
    void touchEnd() override { callEvent(SELECT); }

private:
    void createLabel(const std::string& label);

    Ref<Texture> _texture;
    Ref<Image> _background;
    Ref<TextField> _label;
    Ref<Node> _labelImg;
};

} // namespace utils
