/*
 * Adds a message and an optional button to what BasicPopup builds, and calls popupReady() last
 * because the manager then measures the popup.
 */
#include "utils/popup/SimplePopup.h"

#include "utils/buttons/BtnWhiskora.h"
#include "utils/ui/Compose.h"
#include "utils/ui/UIAlign.h"

namespace utils {

SimplePopup::SimplePopup(Ref<Container> popupOwner, Ref<Container> dpo, std::string aMessage, Ref<BtnWhiskora> aBtn)
    : BasicPopup(std::move(popupOwner), std::move(dpo)), _message(std::move(aMessage)), _btn(keep(std::move(aBtn))) {}

void SimplePopup::_buildUI() {
    BasicPopup::_buildUI();
    drawMessage(_message);
    // With a height of 400, a gutter of 10 and a button 60 high, y is 400 - 20 - 60 = 320.
    if (_btn)
        addAt(uiContainer(), _btn->ui, width() / 2, height() - 2 * navigationAlign().gutter - _btn->height());
    popupReady();
}

} // namespace utils
