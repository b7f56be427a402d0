/*
 * Uses the visibility of the tick as its only state, and flips it before telling the owner.
 */
#include "utils/ui/controls/SelectAllBtn.h"

#include "fw/tools/text/GetTrad.h"

namespace utils {

SelectAllBtn::SelectAllBtn(Ref<Node> dpo, Callback<bool> onToggled)
    : BasicButton(std::move(dpo)), _onToggled(std::move(onToggled)) {}

void SelectAllBtn::_buildUI() {
    BasicButton::_buildUI();
    showState(true);
}

void SelectAllBtn::_touchEnd() {
    showState(!state());
    // The state has just been flipped, so this passes the old one: a press on a shown tick hides
    // it and sends true.
    _onToggled(!state());
}

void SelectAllBtn::showState(bool ticked) {
    child("inputGood")->setVisible(ticked);
    setText("label",
            GetTrad::getString(ticked ? "INVITFRIENDS_POPUP_BUTTON_INVITALL" : "INVITFRIENDS_POPUP_BUTTON_UNINVITALL"));
}

} // namespace utils
