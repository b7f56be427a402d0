/*
 * Adds a question and two answer buttons to what BasicPopup builds. Both buttons come from
 * addAnswer(), which sizes them as shares of the popup and sets them on either side of its middle,
 * "no" on the left. popupReady() comes last, once everything that the manager will measure is
 * there.
 */
#include "utils/popup/YesNoPopup.h"

#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/text/Labels.h"
#include "utils/ui/UIAlign.h"

namespace utils {
namespace {

constexpr Point BUTTON_SHARE_OF_POPUP{0.2, 0.12};

} // namespace

struct YesNoPopup::Look {
    const char* name;
    WhiskoraBackgroundBtn::Colors colors;
    Color border;
    /// -1 is left of the middle, 1 right of it.
    int side;
};

YesNoPopup::YesNoPopup(Ref<Container> popupOwner, Ref<Container> dpo, std::string aMessage, std::string btnYesLabel,
                       std::string btnNoLabel, Callback<> callbackYes, Callback<> callbackNo)
    : BasicPopup(std::move(popupOwner), std::move(dpo)),
      _message(std::move(aMessage)), _yes{std::move(btnYesLabel), std::move(callbackYes)}, _no{std::move(btnNoLabel),
                                                                                               std::move(callbackNo)} {}

void YesNoPopup::_buildUI() {
    BasicPopup::_buildUI();
    drawMessage(_message);
    // Measured once, so that both buttons use the same numbers whatever the first one adds to the
    // popup.
    const Point size{width(), height()};
    addAnswer(_no, {"NoBtn", WhiskoraBackgroundBtn::COLORS_ORANGE, 0xFF6C0B, -1}, size);
    addAnswer(_yes, {"YesBtn", WhiskoraBackgroundBtn::COLORS_GREEN, 0x92CF33, 1}, size);
    popupReady();
}

void YesNoPopup::addAnswer(const Answer& answer, const Look& look, Point popupSize) {
    // A popup of 500 by 400 gives a face of 100 by 48, and the label may be no wider than the
    // face.
    const double faceWidth = popupSize.x * BUTTON_SHARE_OF_POPUP.x;
    const auto face = WhiskoraBackgroundBtn::textureFor(look.name, faceWidth, popupSize.y * BUTTON_SHARE_OF_POPUP.y,
                                                        look.colors, look.border);
    const auto button = own<BtnWhiskora>(addSprite(uiContainer()), face, answer.action);
    button->setCenteredLabelImage(makeText(answer.label, {.format = "genericFormatBig", .maxWidth = faceWidth}));
    // With a popup 500 wide and buttons 100 wide, x is 150 for side -1 and 350 for side 1.
    button->move(popupSize.x / 2 + look.side * button->width(),
                 popupSize.y - 2 * navigationAlign().gutter - button->height());
}

} // namespace utils
