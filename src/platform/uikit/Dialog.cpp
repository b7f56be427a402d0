/*
 * Lays a question out from top to bottom and reports which button was pressed. setUp adds the veil
 * and then the centred panel; buildPanel makes the message first, since its height decides where
 * the form and the buttons go and how tall the plate is. The layout is reckoned in units and
 * multiplied by _unit on its way to the nodes, whereas the nodes' own widths and heights are
 * pixels and are divided by it.
 */
#include "platform/uikit/Dialog.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/DialogSkin.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr const char* TITLE_FONT = "VezeduRavur";
constexpr const char* BODY_FONT = "Arialbold";
constexpr double VEIL_ALPHA = 0.6;

// The layout, on a screen of 960 by 640 units.
constexpr Point SCREEN{960, 640};
constexpr double WIDTH = 640;
constexpr double MARGIN = 52;
constexpr double GAP = 24;
// The band starts at 0 and the plate this much lower, so the band, 74 high, straddles the plate's
// top edge.
constexpr double PLATE_TOP = 26;
constexpr Point BAND{470, 74};
/// Wide enough that a long title, shrunk to fit, keeps clear of the nails at the band's ends.
constexpr double BAND_PADDING = 46;
constexpr double TITLE_SIZE = 32;
constexpr double MESSAGE_SIZE = 24;
constexpr double SHORTEST_MESSAGE = 70;
constexpr double TALLEST_MESSAGE = 340;
constexpr Point BUTTON{280, 72};
constexpr double BUTTON_PADDING = 18;
constexpr double LABEL_SIZE = 27;
/// The shade and shadow at the bottom of a band or a button, which its text stays clear of.
constexpr double LIP = 10;

} // namespace

// The smaller ratio wins, so that the whole layout fits: 1920 by 1080 gives min(2, 1.6875) =
// 1.6875.
double Dialog::unit() {
    const PixelSize screen = Display::size();
    return std::min(screen.width / SCREEN.x, screen.height / SCREEN.y);
}

Dialog::Dialog(std::string title, std::string message, std::vector<std::string> buttons, Ref<Node> form)
    : _title(std::move(title)), _message(std::move(message)), _buttons(std::move(buttons)), _form(std::move(form)) {}

void Dialog::setUp() {
    Sprite::setUp();
    const PixelSize screen = Display::size();
    addChild(make<Quad>(screen.width, screen.height, BLACK))->setAlpha(VEIL_ALPHA);
    const auto panel = addChild(buildPanel());
    panel->setPosition(std::round((screen.width - panel->width()) / 2),
                       std::round((screen.height - panel->height()) / 2));
}

Ref<Sprite> Dialog::buildPanel() {
    auto panel = make<Sprite>();
    const auto put = [&](const Ref<Node>& node, double x, double y) {
        panel->addChild(node)->setPosition(std::round(x * _unit), std::round(y * _unit));
    };
    const auto message = buildMessage();
    // With a message of 70 units and no form, formTop is 74 + 24 + 70 + 24 = 192, the buttons
    // start there too, and the plate is 192 + 72 + 52 - 26 = 290 high.
    const double formTop = BAND.y + GAP + message->height() / _unit + GAP;
    const double buttonsTop = _form ? formTop + _form->height() / _unit + GAP : formTop;
    const double plateHeight = buttonsTop + BUTTON.y + MARGIN - PLATE_TOP;

    put(Image::fromBitmap(dialogSkin::plate(WIDTH, plateHeight, _unit)), 0, PLATE_TOP);
    put(buildTitle(), (WIDTH - BAND.x) / 2, 0);
    put(message, MARGIN, BAND.y + GAP);
    if (_form) {
        put(_form, (WIDTH - _form->width() / _unit) / 2, formTop);
    }

    const int count = static_cast<int>(_buttons.size());
    // The pitch is a button plus its gap. One button keeps its full 280; two get min(304, 560 / 2)
    // = 280, so each is 256 wide and the row starts at (664 - 560) / 2 = 52, the margin. The max
    // avoids dividing by zero when there are no buttons.
    const double pitch = std::min(BUTTON.x + GAP, (WIDTH - 2 * MARGIN + GAP) / std::max(count, 1));
    for (int index = 0; index < count; ++index) {
        put(buildButton(index, pitch - GAP), (WIDTH + GAP - pitch * count) / 2 + pitch * index, buttonsTop);
    }
    return panel;
}

Ref<Node> Dialog::buildTitle() const {
    auto band = make<Sprite>();
    band->addChild(Image::fromBitmap(dialogSkin::band(BAND.x, BAND.y, _unit)));
    const auto text = band->addChild(make<TextField>((BAND.x - 2 * BAND_PADDING) * _unit, (BAND.y - LIP) * _unit,
                                                     _title, TITLE_FONT, TITLE_SIZE * _unit, dialogSkin::INK));
    text->setName("title");
    text->setAutoScale(true);
    text->setX(std::round(BAND_PADDING * _unit));
    return band;
}

Ref<Node> Dialog::buildMessage() const {
    auto text = make<TextField>((WIDTH - 2 * MARGIN) * _unit, TALLEST_MESSAGE * _unit, _message, BODY_FONT,
                                MESSAGE_SIZE * _unit, dialogSkin::CREAM);
    text->setName("message");
    text->setAutoScale(true);
    // The field is made at the tallest height to give the text room, and then cut down to what the
    // text takes up, but never below the shortest.
    text->setHeight(std::max(SHORTEST_MESSAGE * _unit, text->textBounds().height));
    return text;
}

Ref<Node> Dialog::buildButton(int index, double width) {
    auto button = make<Button>(Texture::fromBitmap(dialogSkin::button(width, BUTTON.y, index == 0, _unit)),
                               _buttons[static_cast<std::size_t>(index)]);
    button->setName("button" + std::to_string(index));
    button->addEventListener(Button::TRIGGERED, callback(&Dialog::onTriggered, index));
    // The label starts as large as the picture and is narrowed here to keep off the sides and the
    // lip: 220 by 62 units on a button 256 wide.
    TextField& label = button->label();
    label.setFormat({TITLE_FONT, LABEL_SIZE * _unit, dialogSkin::INK, false, HAlign::Center});
    label.setSize((width - 2 * BUTTON_PADDING) * _unit, (BUTTON.y - LIP) * _unit);
    label.setX(std::round(BUTTON_PADDING * _unit));
    return button;
}

void Dialog::onTriggered(int index) {
    dispatchEvent(ANSWERED, index);
}

} // namespace platform
