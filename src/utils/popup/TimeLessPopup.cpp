/*
 * Fills its layout with a title, a message and a button that calls close() even while the close
 * button is disabled.
 */
#include "utils/popup/TimeLessPopup.h"

#include "fw/tools/text/GetTrad.h"
#include "platform/text/TextField.h"

namespace utils {

TimeLessPopup::TimeLessPopup(Ref<Container> popupOwner, Ref<Container> dpo, std::string title, std::string message)
    : Popup(ID, std::move(popupOwner), std::move(dpo)), _sMessage(std::move(message)) {
    useAtlas("timeLess");
    // Nothing is built yet, so the title is stored until Popup::_buildUI() shows it.
    setTitle(std::move(title));
}

void TimeLessPopup::_buildUI() {
    Popup::_buildUI();
    const auto message = child<TextField>("messageTxt");
    message->setText(_sMessage);
    message->setVAlign(VAlign::Center);
    addButton("continueButton", GetTrad::getString("BUTTON_CONTINUE"), callback(&Popup::close));
    popupReady();
}

} // namespace utils
