/*
 * Builds a text field aligned to its top left corner that can join a container by itself during
 * set-up.
 */
#include "utils/text/WhiskoraTextField.h"

#include "platform/display/Container.h"

namespace utils {

WhiskoraTextField::WhiskoraTextField(double width, double height, std::string text, std::string fontName,
                                     double fontSize, Color color, bool bold, const Ref<Container>& owner,
                                     TextAutoSize autoSize)
    : TextField(width, height, std::move(text), std::move(fontName), fontSize, color, bold), _owner(owner) {
    setAutoSize(autoSize);
    setHAlign(HAlign::Left);
    setVAlign(VAlign::Top);
}

// The base sets up first, then the field joins its owner. An owner that was not given or is gone
// locks to null, and the field stays unattached.
void WhiskoraTextField::setUp() {
    TextField::setUp();
    if (const auto owner = _owner.lock())
        owner->addChild(this);
}

} // namespace utils
