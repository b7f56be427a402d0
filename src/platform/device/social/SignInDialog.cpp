/*
 * Lays out two labelled inputs inside a Dialog and turns the player's answer into one of two
 * events. setUp builds the tree, and addField ties the ENTER event of each input to submit, where
 * the first button also leads by way of onAnswered. Sizes are kept in layout units and multiplied
 * by Dialog::unit() where they are used.
 */
#include "platform/device/social/SignInDialog.h"

#include "platform/data/Strings.h"
#include "platform/device/social/SocialWording.h"
#include "platform/display/Display.h"
#include "platform/display/Drawing.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/uikit/Dialog.h"
#include "platform/uikit/DialogSkin.h"
#include "platform/uikit/TextInput.h"

namespace platform {
namespace {

// In the units of the dialog's layout.
constexpr double LABEL_WIDTH = 170;
constexpr double LABEL_SIZE = 20;
constexpr double GAP = 16;
constexpr Point FIELD{330, 54};
constexpr double FIELD_PADDING = 14;
constexpr double FIELD_CORNER = 20;
constexpr double FIELD_OUTLINE = 3;
constexpr double TEXT_SIZE = 26;
constexpr Color LABEL_COLOR = 0xFFD23C;

Ref<Node> fieldSkin(double unit) {
    // The box shrinks by half the outline, 1.5 units on each side, so that a stroke centred on its
    // edge stays within the field's 330 by 54 units.
    const Rect box = Rect{0, 0, FIELD.x * unit, FIELD.y * unit}.inflated(-FIELD_OUTLINE * unit / 2);
    const Stroke outline{FIELD_OUTLINE * unit, dialogSkin::INK};
    return Image::fromBitmap(
        Drawing().roundRect(box, FIELD_CORNER * unit, Fill::solid(dialogSkin::CREAM), outline).toBitmap());
}

} // namespace

SignInDialog::SignInDialog(std::string message, std::string userName)
    : _message(std::move(message)), _userName(std::move(userName)) {}

void SignInDialog::setUp() {
    Sprite::setUp();
    setName("socialSignIn");
    const SocialWording& wording = SocialWording::current();
    const auto form = make<Sprite>();
    _nameInput = addField(*form, 0, "userName", wording.name);
    _nameInput->setText(_userName);
    _passwordInput = addField(*form, 1, "password", wording.password);
    _passwordInput->setDisplayAsPassword(true);

    // The order matters: onAnswered takes index 0 for signing in and any other index for
    // canceling.
    const std::vector<std::string> buttons{wording.signIn, wording.cancel};
    addChild(make<Dialog>(SocialWording::NETWORK, _message, buttons, form))
        ->addEventListener(Dialog::ANSWERED, callback(&SignInDialog::onAnswered));
    // The name field takes the focus on reaching the stage, even when a name is already filled in.
    addEventListener(NodeEvent::ADDED_TO_STAGE, callbackOn(_nameInput, &TextInput::setFocus));
}

Ref<TextInput> SignInDialog::addField(Sprite& form, int row, const std::string& fieldName, const std::string& label) {
    const double unit = Dialog::unit();
    // Row 0 starts at 0 and row 1 at 54 + 16 = 70 units.
    const double top = row * (FIELD.y + GAP) * unit;
    const auto caption = form.addChild(
        make<TextField>(LABEL_WIDTH * unit, FIELD.y * unit, label, "Arialbold", LABEL_SIZE * unit, LABEL_COLOR));
    caption->setHAlign(HAlign::Right);
    caption->setAutoScale(true);
    caption->setY(top);

    const auto input = form.addChild(make<TextInput>(FIELD.x * unit, FIELD.y * unit));
    input->setName(fieldName);
    input->setFormat({"Arialbold", TEXT_SIZE * unit, dialogSkin::INK});
    input->setPadding(FIELD_PADDING * unit, 0, FIELD_PADDING * unit);
    input->setBackgroundSkin(fieldSkin(unit));
    // Both inputs start at 170 + 16 = 186 units, just right of the captions.
    input->setPosition((LABEL_WIDTH + GAP) * unit, top);
    input->addEventListener(TextInput::ENTER, callback(&SignInDialog::submit));
    return input;
}

void SignInDialog::onAnswered(int button) {
    if (button == 0)
        submit();
    else
        dispatchEvent(CANCELED);
}

// The name goes out trimmed, the password exactly as typed, even when empty. A blank name sends no
// event and only moves the focus back to its field.
void SignInDialog::submit() {
    const std::string userName(trimmed(_nameInput->text()));
    if (userName.empty())
        _nameInput->setFocus();
    else
        dispatchEvent(SUBMITTED, userName, _passwordInput->text());
}

} // namespace platform
