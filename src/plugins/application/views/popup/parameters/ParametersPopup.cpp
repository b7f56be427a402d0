/*
 * Shows the settings and sends out what the player changes. The popup works on its own copy of the
 * parameters: a switch flips one field in it, and the whole copy then goes out with
 * SET_PARAMETERS.
 */
#include "plugins/application/views/popup/parameters/ParametersPopup.h"

#include "plugins/application/views/screen/Header.h"
#include "utils/Toolkit.h"
#include "utils/buttons/SwitchButton.h"

namespace game {

ParametersPopup::ParametersPopup(Ref<Container> owner, ParametersVO parameters)
    : Popup(ID, std::move(owner)), _parameters(std::move(parameters)) {
    useAtlas("parameters");
}

void ParametersPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("POPUP_PARAM_TITLE"));
    setText("soundTxt", GetTrad::getString("POPUP_PARAM_SONS"));
    setText("musiqueTxt", GetTrad::getString("POPUP_PARAM_MUSIQUE"));
    setText("userTxt", _parameters.userName + "\n(auid: " + _parameters.aUID + ")");
    addButton("userButton", GetTrad::getString("POPUP_PARAM_LOGOUT"), callback(&ParametersPopup::logOut));
    addSwitch("switchSoundButton", &ParametersVO::sound);
    addSwitch("switchMusicdButton", &ParametersVO::music);
    popupReady();
}

void ParametersPopup::tearDown() {
    // Done in the teardown and not in a button's handler, so it does not depend on which button
    // ended the popup.
    Header::CAN_OPEN_PARAMS = true;
    Popup::tearDown();
}

// The pointer to member picks the field, so both the starting position and the later toggle of a
// switch use the same setting.
void ParametersPopup::addSwitch(std::string_view path, bool ParametersVO::*setting) {
    own<SwitchButton>(child(path), callback(&ParametersPopup::toggle, setting), _parameters.*setting);
}

void ParametersPopup::toggle(bool ParametersVO::*setting) {
    // Flips the stored value without asking the switch, so it must run exactly once for each
    // change of the switch.
    _parameters.*setting = !(_parameters.*setting);
    callEvent(SET_PARAMETERS, _parameters);
}

void ParametersPopup::logOut() {
    close();
    callEvent(LOGOUT);
}

} // namespace game
