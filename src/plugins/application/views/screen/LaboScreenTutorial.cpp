// What the tutorial asks of the laboratory: its tabs and grids by name, the grid's cards and upgrade buttons, and
// the card popup.
#include "plugins/application/views/popup/labo/DeckCardInfosPopup.h"
#include "plugins/application/views/screen/LaboScreen.h"
#include "plugins/application/views/screen/ui/labo/BtnLabo.h"
#include "plugins/application/views/screen/ui/labo/UILaboUserCards.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/WhiskoraBtn.h"

namespace game {

// Gives the node on the display list, not the widget. An unknown name and a widget not yet built
// both give null.
Ref<Node> LaboScreen::ftuControl(const std::string& name) {
    if (name == "buttonContainer")
        return buttonContainer;
    const Ref<BasicStUI> widget = name == "btnDeck"         ? Ref<BasicStUI>(btnDeck)
                                  : name == "btnCollection" ? Ref<BasicStUI>(btnCollection)
                                  : name == "uiDeckCards"   ? Ref<BasicStUI>(uiDeckCards)
                                  : name == "uiUserCards"   ? Ref<BasicStUI>(uiUserCards)
                                                            : nullptr;
    return widget ? widget->ui : nullptr;
}

// Returns a copy of the list, empty before the grids are built; the cards in it are shared.
Cards LaboScreen::gridCards() {
    return uiUserCards ? uiUserCards->cards() : Cards{};
}

// Goes through the ordinary tap handler, so the tab lock holds here too: within 0.3 seconds of
// another tab change it does nothing.
void LaboScreen::openCollection() {
    if (btnCollection)
        _onClickLabo(btnCollection);
}

// While hooked, a tap runs `onSelect` in place of _onClickLabo(), so the tab does not change by
// itself; the hook can call openCollection() for that. unhookCollection() puts the usual handler
// back under the same event.
void LaboScreen::hookCollection(Callback<> onSelect) {
    if (btnCollection)
        btnCollection->addEvent(BtnLabo::SELECT,
                                Callback<Ref<BtnLabo>>([onSelect](const Ref<BtnLabo>&) { onSelect(); }));
}

void LaboScreen::unhookCollection() {
    if (btnCollection)
        btnCollection->addEvent(BtnLabo::SELECT, callback(&LaboScreen::_onClickLabo));
}

// The index is checked for sign before the cast, since -1 would turn into a huge unsigned number.
Ref<BtnBuilder> LaboScreen::getUpgradeBtn(int index) {
    return uiUserCards && index >= 0 ? uiUserCards->getUpgradeBtn(static_cast<std::size_t>(index)) : nullptr;
}

Ref<BtnBuilder> LaboScreen::createButtonUpgradeForFtu(const Ref<BtnBuilder>& base, Callback<> onPress) {
    return uiUserCards ? uiUserCards->createButtonUpgradeForFtu(base, std::move(onPress)) : nullptr;
}

Ref<Card> LaboScreen::popupCard() {
    return popupDeckInfos ? popupDeckInfos->card() : nullptr;
}

void LaboScreen::popupActiveOnly(const std::string& control) {
    if (popupDeckInfos)
        popupDeckInfos->activeOnly(control);
}

void LaboScreen::closePopup() {
    if (popupDeckInfos)
        popupDeckInfos->closePopup();
}

std::optional<Rect> LaboScreen::popupControlBounds(const std::string& control) {
    if (!popupDeckInfos)
        return std::nullopt;
    // Asking for "btnUpgrade" when the popup has no such button falls through to null, and so to
    // an empty result.
    const Ref<Node> node = control == "btnUpgrade" && popupDeckInfos->btnUpgrade() ? popupDeckInfos->btnUpgrade()->ui
                           : control == "btnClose"                                 ? popupDeckInfos->btnClose()
                                                                                   : nullptr;
    return node ? std::optional(node->stageBounds()) : std::nullopt;
}

Ref<Node> LaboScreen::shownPopup() {
    // The popup manager hides the popup behind a picture of it while it opens or closes.
    return popupDeckInfos && popupDeckInfos->ui && popupDeckInfos->ui->visible() ? popupDeckInfos->ui : nullptr;
}

// Tells whether the deck grid holds cards, not whether its tab is the one selected.
bool LaboScreen::deckShown() const {
    return uiDeckCards && !uiDeckCards->cards().empty();
}

void LaboScreen::leaveRoomForHost(double left, double right) {
    for (const Ref<UILaboUserCards>& grid : {uiDeckCards, uiUserCards})
        if (grid)
            grid->leaveRoom(left, right);
}

void LaboScreen::hookPopupUpgrade(Callback<> onPress) {
    if (!popupDeckInfos || !popupDeckInfos->btnUpgrade())
        return;
    const Ref<WhiskoraBtn> button = popupDeckInfos->btnUpgrade();
    // The present handler is copied before it is replaced, and runs first, so the button still
    // does its work before the tutorial hears of it. Hooking the same button twice wraps it twice,
    // and both callbacks then run.
    Callback<> own = button->onTouch;
    button->onTouch = Callback<>([own, onPress] {
        if (own)
            own();
        onPress();
    });
}

} // namespace game
