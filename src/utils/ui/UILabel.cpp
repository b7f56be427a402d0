/*
 * Looks up its text field during the build; before that, label() is empty and setLabel() drops its
 * text, so an early text must come as the default label.
 */
#include "utils/ui/UILabel.h"

#include "platform/text/TextField.h"

namespace utils {

UILabel::UILabel(Ref<Node> dpo, std::string defaultLabel)
    : BasicStUI(std::move(dpo)), _defaultLabel(std::move(defaultLabel)) {}

std::string UILabel::label() const {
    return _txtLabel ? _txtLabel->text() : "";
}

void UILabel::setLabel(std::string label) {
    if (_txtLabel)
        _txtLabel->setText(std::move(label));
}

void UILabel::_buildUI() {
    _txtLabel = getTextField("labelTxt");
    setLabel(_defaultLabel);
}

} // namespace utils
