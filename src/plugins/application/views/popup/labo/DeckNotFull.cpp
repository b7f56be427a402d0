/*
 * Fills a fixed layout with translated texts and one button whose callback is the popup's own
 * close. The constructor names the atlas ahead of _buildUI, and popupReady comes last, when the
 * contents are in place.
 */
#include "plugins/application/views/popup/labo/DeckNotFull.h"

#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr const char* ATLAS = "deckNotFull";
constexpr double PICTURE_SCALE = 1.31;

} // namespace

DeckNotFull::DeckNotFull(Ref<Container> owner, Ref<Container> dpo) : Popup(ID, std::move(owner), std::move(dpo)) {
    useAtlas(ATLAS);
}

void DeckNotFull::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("DECKNOTFULL_POPUP_TITLE"));
    setText("messageTxt", GetTrad::getString("DECKNOTFULL_POPUP_DESCRIPTION"));
    addButton("continueButton", GetTrad::getString("HOME_BUTTON_LAB"), callback(&Popup::close));
    child("imgDeckNotFull")->setScale(PICTURE_SCALE);
    popupReady();
}

} // namespace game
