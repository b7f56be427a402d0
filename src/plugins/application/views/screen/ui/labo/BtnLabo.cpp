/*
 * Builds a tab from a plate, an icon and a label, and reports a tap by sending itself with SELECT
 * when the finger lifts. The tap alone does not light the tab: whoever listens calls select on it
 * and deSelect on the others. Relabelling redraws the text in place.
 */
#include "plugins/application/views/screen/ui/labo/BtnLabo.h"

#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr const char* BACKGROUND = "LaboBtn";
constexpr const char* SELECTED = "LaboBtnSelected";
constexpr double PRESSED_SCALE = 0.95;
constexpr double ICON_INSET = 10;
constexpr int LABEL_SIZE = 10;
constexpr double LABEL_SHARE = 2.0 / 3;

} // namespace

BtnLabo::BtnLabo(Ref<Node> dpo, std::string iconName, std::string labelKey)
    : BasicStUI(std::move(dpo)), _iconName(std::move(iconName)), _label(GetTrad::getString(labelKey)) {}

void BtnLabo::_buildUI() {
    _background = addImage(uiContainer(), BACKGROUND);
    _icon = addImage(uiContainer(), "icon" + _iconName);
    _icon->setPosition(ICON_INSET * DisplayScale::scale, wholeHalf(_background->height() - _icon->height()));
    drawLabel();
}

void BtnLabo::_buildBehavior() {
    ui->setUseHandCursor(true);
    ui->addEventListener(TouchEvent::BEGAN, callback(&BtnLabo::onTouchBegan));
    ui->addEventListener(TouchEvent::ENDED, callback(&BtnLabo::onTouchEnded));
}

void BtnLabo::onTouchBegan() {
    setScale(PRESSED_SCALE);
}

void BtnLabo::onTouchEnded() {
    setScale(1);
    // Passed, not stored: a stored payload of itself would keep the tab alive for ever.
    callEvent(SELECT, refOf(this));
}

void BtnLabo::select() {
    _selected = true;
    changeImage(*_background, SELECTED);
}

void BtnLabo::deSelect() {
    _selected = false;
    changeImage(*_background, BACKGROUND);
}

// Needs the built plate, whose size drawLabel reads.
void BtnLabo::setLabel(const std::string& text) {
    _label = text;
    drawLabel();
}

// The label is centred in a field at the plate's right. At scale 1, a plate 150 wide gives a field
// of 100 starting at 150 - 100 - 10 = 40, and a label 60 wide stands at 40 + 20 = 60.
void BtnLabo::drawLabel() {
    const double fieldWidth = _background->width() * LABEL_SHARE;
    const TextStyle style{.size = LABEL_SIZE,
                          .align = HAlign::Center,
                          .bold = true,
                          .maxWidth = fieldWidth,
                          .maxHeight = _background->height()};
    if (_text)
        redrawText(*_text, _label, style);
    else
        _text = addText(uiContainer(), _label, style);
    // Lets the touch reach the tab below the text.
    _text->setTouchable(false);
    const double fieldLeft = _background->width() - fieldWidth - ICON_INSET * DisplayScale::scale;
    _text->setPosition(fieldLeft + wholeHalf(fieldWidth - _text->width()),
                       wholeHalf(_background->height() - _text->height()));
}

} // namespace game
