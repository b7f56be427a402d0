// A button that clicks, on a container of a layout that holds the text fields "label" and "label2" (its shadow) and
// perhaps an image "icon". The label is centred in the height of its field.
#pragma once

#include "utils/buttons/BasicButton.h"

namespace utils {

class WhiskoraBtn : public BasicButton {
public:
    explicit WhiskoraBtn(Ref<Node> dpo, std::string label = {}, Callback<> onTouchFct = {});

    void setLabel(const std::string& value);
    /// The icon keeps its size. Does nothing without an icon.
    void changeIcon(Ref<Texture> texture);

protected:
    void _buildUI() override;
    void _touchBegan() override;

private:
    std::string _firstLabel;
    Ref<TextField> _label;
    Ref<TextField> _label2;
};

} // namespace utils
