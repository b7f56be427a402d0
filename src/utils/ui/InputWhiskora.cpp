/*
 * Lays out a text input whose height and font follow the display's scale, and reports on the entry
 * by changing the texture of a single image. The constructor stores its options; setUp makes the
 * format, background and mark, so the calls that show or hide the mark need setUp to have run.
 */
#include "utils/ui/InputWhiskora.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/display/Image.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/Compose.h"

namespace utils {
namespace {

constexpr double HEIGHT = 20;
constexpr double PADDING = 2;
constexpr double FONT_SIZE = 14;

} // namespace

InputWhiskora::InputWhiskora(const Ref<Container>& owner, bool password, bool email, Color backgroundColor,
                             double width, Color color)
    : TextInput(width, HEIGHT * DisplayScale::scaleHeight), _owner(owner), _isPassword(password), _isEmail(email),
      _backgroundColor(backgroundColor), _color(color) {}

void InputWhiskora::setUp() {
    TextInput::setUp();
    setFormat({.font = FontsManager::getInstance().getFontName("Arialbold"),
               .size = FONT_SIZE * DisplayScale::scaleHeight,
               .color = _color});
    setDisplayAsPassword(_isPassword);
    setSoftKeyboard({.type = _isEmail ? "email" : "default", .returnKeyLabel = "done"});
    setBackgroundSkin(make<Quad>(width(), height(), _backgroundColor));

    // The error picture's width fixes both the mark's x and the right padding that keeps text
    // clear of it. showMark works out y again for its texture, but not x.
    _iconVerification = addImage(this, "InputError");
    _iconVerification->setX(width() - _iconVerification->width());
    setNeutral();
    const double verticalPadding = PADDING * DisplayScale::scaleHeight;
    setPadding(PADDING * DisplayScale::scale, verticalPadding, _iconVerification->width(), verticalPadding);

    // The owner is held weakly: one that has gone by now leaves the input without a parent.
    if (const auto owner = _owner.lock())
        owner->addChild(this);
}

void InputWhiskora::hide() {
    setText("");
    setNeutral();
    setVisible(false);
}

void InputWhiskora::setNeutral() {
    _iconVerification->setVisible(false);
}

void InputWhiskora::showMark(std::string_view textureName) {
    _iconVerification->setTexture(GpuAssets::getTexture(textureName));
    _iconVerification->setY((height() - _iconVerification->height()) / 2);
    _iconVerification->setVisible(true);
}

} // namespace utils
