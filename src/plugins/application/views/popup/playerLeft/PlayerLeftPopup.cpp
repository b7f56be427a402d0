/*
 * Shows the caller's message under a fixed title, with a button that closes the popup.
 */
#include "plugins/application/views/popup/playerLeft/PlayerLeftPopup.h"

#include "utils/Toolkit.h"

namespace game {

// The message must come ready to read: it is displayed as given, with no translation lookup.
PlayerLeftPopup::PlayerLeftPopup(Ref<Container> owner, Ref<Container> dpo, std::string message)
    : Popup(ID, std::move(owner), std::move(dpo)), _message(std::move(message)) {
    useAtlas("playerLeft");
}

void PlayerLeftPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("IG_POPUP_OPPONENTLEFT_TITLE"));
    const auto message = child<TextField>("messageTxt");
    message->setText(_message);
    message->setVAlign(VAlign::Center);
    addButton("continueButton", GetTrad::getString("BUTTON_CONTINUE"), callback(&Popup::close));
    popupReady();
}

} // namespace game
