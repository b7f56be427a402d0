#include "plugins/application/views/screen/ui/tutorial/UIChangePseudo.h"

#include "fw/tools/data/RandRange.h"
#include "platform/display/TextureAtlas.h"
#include "platform/uikit/TextInput.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnScale.h"
#include "utils/ui/InputWhiskora.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr double DESCRIPTION_SIZE = 40;
/// Below the clip of the clipboard, as a share of its height.
constexpr double DESCRIPTION_TOP = 0.22;
constexpr double GAP = 40;
constexpr double DESCRIPTION_WIDTH = 0.75;
constexpr double INPUT_WIDTH_DIVISOR = 1.3;
constexpr double PANEL_X = 0.75;
constexpr double PANEL_TOP = 1.0 / 16;
constexpr double PANEL_WIDTH = 0.45;
/// At most, as a share of the stage's height; the panel is as tall as its header and clipboard and a foot below them.
constexpr double PANEL_HEIGHT = 15.0 / 16;
constexpr double HEADER_WIDTH = 0.9;
constexpr double FORM_WIDTH = 0.85;
/// The header's and the clipboard's height over their width, as drawn: the panel's height is known before their atlas.
constexpr double HEADER_ASPECT = 170.0 / 960;
constexpr double FORM_ASPECT = 380.0 / 420;
/// Below the clipboard, as a share of the panel's width.
constexpr double PANEL_FOOT = 0.06;
/// The name plate's enamel slot starts this share of its width in from each end.
constexpr double FIELD_INSET = 26.0 / 300;
/// The plate's height, as a share of the line of text that the input was made for.
constexpr double FIELD_HEIGHT = 1.3;
constexpr Color FIELD_TEXT = 0xFFF3D6;

double panelHeight() {
    const double content =
        PANEL_WIDTH * stageWidth() * (HEADER_WIDTH * HEADER_ASPECT + FORM_WIDTH * FORM_ASPECT + PANEL_FOOT);
    return std::min(content, PANEL_HEIGHT * stageHeight());
}

/// Latin-1 letters in UTF-8: "é" is C3 A9 and "É" C3 89.
std::string upperFirstUtf8(std::string text) {
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC3) {
        auto& second = reinterpret_cast<unsigned char&>(text[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7)
            second -= 0x20;
        return text;
    }
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

std::string capitalizeFirst(const std::string& text) {
    return upperFirstUtf8(text);
}

void UIChangePseudo::initialize() {
    loadAtlas("connexion", callback(&UIChangePseudo::build));
}

Rect UIChangePseudo::panelArea() {
    return {(PANEL_X - PANEL_WIDTH / 2) * stageWidth(), PANEL_TOP * stageHeight(), PANEL_WIDTH * stageWidth(),
            panelHeight()};
}

void UIChangePseudo::build(const Ref<TextureAtlas>&) {
    if (destroyed() || !ui)
        return;
    buildForm(buildPanel());
}

/// A panel from a sixteenth of the height down, on the right of the stage, away from the host on the left.
/// Returns its middle.
double UIChangePseudo::buildPanel() {
    const Ref<Container> container = uiContainer();
    _background = addImage(container, "nicknamePanel");
    _background->setSize(PANEL_WIDTH * stageWidth(), panelHeight());
    _background->setPosition((PANEL_X - PANEL_WIDTH / 2) * stageWidth(), PANEL_TOP * stageHeight());
    _background->setTouchable(false);
    return PANEL_X * stageWidth();
}

void UIChangePseudo::buildForm(double formCentre) {
    const Ref<Container> container = uiContainer();
    const double panelWidth = PANEL_WIDTH * stageWidth();
    const Ref<Image> header = addImage(container, "connectHeader");
    header->setTouchable(false);
    scaleToWidth(header, HEADER_WIDTH * panelWidth);
    header->setPosition(formCentre - header->width() / 2, PANEL_TOP * stageHeight());
    _formBackground = addImage(container, "backgroundForm");
    _formBackground->setTouchable(false);
    scaleToWidth(_formBackground, std::floor(FORM_WIDTH * panelWidth));
    _formBackground->setPosition(formCentre - _formBackground->width() / 2, header->y() + header->height());

    const double formWidth = _formBackground->width();
    _description =
        make<TextField>(DESCRIPTION_WIDTH * formWidth, 10, GetTrad::getString("REGISTER_NICKNAME_DESCRIPTION"), "Arial",
                        ScaleFactor::resize(DESCRIPTION_SIZE), BLACK, true);
    _description->setAutoSize(TextAutoSize::Vertical);
    _description->setTouchable(false);
    addAt(container, _description, formCentre - _description->width() / 2,
          _formBackground->y() + DESCRIPTION_TOP * _formBackground->height());

    _proposal = GetTrad::getString("REGISTER_NICKNAME_PROPOSAL_" + std::to_string(randRange(0, PROPOSALS)));
    _input = make<InputWhiskora>(container, false, false, InputWhiskora::DEFAULT_BACKGROUND,
                                 formWidth / INPUT_WIDTH_DIVISOR, FIELD_TEXT);
    _input->setName("nickname");
    _input->setBackgroundSkin(makeImage("nicknameField"));
    // The name inside the slot, and short of the mark that says whether it is taken: the plate stands taller than the
    // line by as much above as below it.
    const double line = _input->height();
    _input->setHeight(FIELD_HEIGHT * line);
    const double inset = FIELD_INSET * _input->width();
    const double vertical = (FIELD_HEIGHT - 1) * line / 2;
    _input->setPadding(inset, vertical, std::max(inset, line), vertical);
    _input->setText(_proposal);
    _input->move(formCentre - _input->width() / 2,
                 _description->y() + _description->height() + ScaleFactor::resize(GAP));
    _input->addEventListener(TextInput::FOCUS_IN, callback(&UIChangePseudo::onFocus));
    _input->addEventListener(TextInput::ENTER, callback(&UIChangePseudo::send));

    _submit = keep(make<BtnScale>(container, callback(&UIChangePseudo::send), GetTrad::getString("REGISTER_SUBMIT")));
    _submit->move(formCentre, _input->y() + _input->height() + ScaleFactor::resize(GAP));
}

void UIChangePseudo::onFocus() {
    _input->setNeutral();
    if (_input->text() == _proposal)
        _input->setText("");
}

void UIChangePseudo::send() {
    if (!_input || _pending)
        return;
    const std::string text = _input->text();
    if (text.empty() || text == _proposal) {
        _input->setError();
        return;
    }
    _input->setGood();
    _pending = true;
    callEvent(CHANGE_PSEUDO, capitalizeFirst(text));
}

void UIChangePseudo::refused() {
    _pending = false;
    if (_input)
        _input->setError();
}

void UIChangePseudo::tearDown() {
    if (_input) {
        _input->removeEventListeners(TextInput::FOCUS_IN);
        _input->removeEventListeners(TextInput::ENTER);
    }
    UtilsDisplayGpu::destroyGpuUI(_background);
    UtilsDisplayGpu::destroyGpuUI(_description);
    UtilsDisplayGpu::destroyGpuUI(_submit);
    UtilsDisplayGpu::destroyGpuUI(_input);
    BasicStUI::tearDown();
}

} // namespace game
