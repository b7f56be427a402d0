/*
 * Writes one text into a label and its shadow, both found in the caller's layout, and clicks when
 * touched.
 */
#include "utils/buttons/WhiskoraBtn.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace utils {

// The label waits in `_firstLabel`, because the text fields are not looked up until `_buildUI`.
WhiskoraBtn::WhiskoraBtn(Ref<Node> dpo, std::string label, Callback<> onTouchFct)
    : BasicButton(std::move(dpo), std::move(onTouchFct)), _firstLabel(std::move(label)) {}

// Needs the fields that `_buildUI` finds. Both must change together, or the shadow would show
// another text.
void WhiskoraBtn::setLabel(const std::string& value) {
    _label->setText(value);
    _label2->setText(value);
}

void WhiskoraBtn::changeIcon(Ref<Texture> texture) {
    if (const auto icon = UtilsDisplayGpu::findChild<Image>(ui, "icon"))
        icon->setTexture(std::move(texture));
}

void WhiskoraBtn::_buildUI() {
    _label = child<TextField>("label");
    _label2 = child<TextField>("label2");
    // A long label is drawn smaller, and would otherwise ride up.
    _label->setVAlign(VAlign::Center);
    _label2->setVAlign(VAlign::Center);
    setLabel(_firstLabel);
}

void WhiskoraBtn::_touchBegan() {
    BasicButton::_touchBegan();
    playClickSound();
}

} // namespace utils
