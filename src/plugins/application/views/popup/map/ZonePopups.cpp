/*
 * Drives three zone popups, each built on the base first and ended with popupReady. The first
 * reports its unlock when it closes, the second keeps a price that falls with the number of
 * sponsors, and the third only shows a message and a way back. In the second, the price label, the
 * pay text and the BUY event all read the one stored price.
 */
#include "plugins/application/views/popup/map/ZonePopups.h"

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "utils/Toolkit.h"
#include "utils/loader/FacebookPictLoader.h"

namespace game {
namespace {

constexpr double SPONSORS_AFTER = 0.6;

std::string story(const std::string& key) {
    return GetTrad::getString(key, "story");
}

} // namespace

NewMapPopup::NewMapPopup(Ref<Container> owner, int mapId) : Popup(ID, std::move(owner)), _mapId(mapId) {
    useAtlas("newMap");
}

void NewMapPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(story("ZONETITLE_" + std::to_string(_mapId)));
    addButton("continueButton", story("NEWZONE_POPUP_BUTTON"), callback([](NewMapPopup& self) { self.close(); }));
    popupReady();
}

void NewMapPopup::close() {
    // The exchange returns the old flag, so the first close sends the event and a repeated close
    // does not.
    if (!std::exchange(_unlocked, true))
        callEvent(UNLOCK_NEXT_MAP, _mapId);
    Popup::close();
}

UnlockMapPopup::UnlockMapPopup(Ref<Container> owner, std::vector<std::string> sponsors)
    : Popup(ID, std::move(owner)), _sponsors(std::move(sponsors)) {
    useAtlas("unlockMapPopup");
}

void UnlockMapPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(story("NEWZONE_POPUP_TITLE"));
    setText("title2", story("NEWZONE_POPUP_FRIENDUNLOCK_MESSAGE1"));
    setText("title3", story("NEWZONE_POPUP_FRIENDUNLOCK_MESSAGE2"));
    setText("inviteTxt", story("NEWZONE_POPUP_FRIENDUNLOCK_DESCRIPTION"));
    // The callback reads the price when the button is pressed, so BUY carries the lowered price
    // once the sponsors are counted.
    _buy = addButton("buttonBuy", std::to_string(_price),
                     callback([](UnlockMapPopup& self) { self.callEvent(BUY, self._price); }));
    addButton("buttonInvite", GetTrad::getString("HOME_BUTTON_INVITFRIENDS"),
              callback([](UnlockMapPopup& self) { self.callEvent(INVITE); }));
    showPrice();
    gpuDelayCall(callback([](UnlockMapPopup& self) { self.setFriends(self._sponsors); }), SPONSORS_AFTER);
    popupReady();
}

// Call it only after the build, since showPrice needs the buy button.
void UnlockMapPopup::setFriends(const std::vector<std::string>& sponsors) {
    for (const std::string& sponsor : sponsors)
        FacebookPictLoader::load(sponsor, callback(&UnlockMapPopup::onPicture), true);
    // Starts from the full price each time, so a second call does not stack the discounts. One
    // sponsor gives 60 - 20 = 40, three give 0, and four would give -20 but are held at 0.
    _price = std::max(0, FULL_PRICE - OFF_PER_SPONSOR * static_cast<int>(sponsors.size()));
    showPrice();
}

void UnlockMapPopup::showPrice() {
    _buy->setLabel(std::to_string(_price));
    // The text is fetched afresh each time, so its placeholder is there again for the next price.
    setText("payTxt", replaceFirst(story("NEWZONE_POPUP_PAY_DESCRIPTION"), "%d", std::to_string(_price)));
}

/// Pictures fill the frames in the order in which they come.
void UnlockMapPopup::onPicture(const Ref<Texture>& picture) {
    // The counter goes up before use, so the first picture looks for friend1. A null picture still
    // takes its number.
    const Ref<Node> frame =
        ui ? UtilsDisplayGpu::findChild(ui, "friend" + std::to_string(++_picturesArrived)) : nullptr;
    if (const auto image = as<Image>(frame); image && picture) {
        // The frame's size is read before the texture changes and put back after, so pictures of
        // any size fill the same area.
        const Rect area = image->bounds();
        changeImage(*image, picture);
        image->setSize(area.width, area.height);
    }
}

WorkInProgressPopup::WorkInProgressPopup(Ref<Container> owner) : Popup(ID, std::move(owner)) {
    useAtlas("workInProgress");
}

void WorkInProgressPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(story("NEWZONE_COMINGSOON_SUBTITLE"));
    // Beside the dug tunnel, level with its middle.
    const auto message = child<TextField>("messageTxt");
    message->setText(story("NEWZONE_COMINGSOON_MESSAGE"));
    message->setVAlign(VAlign::Center);
    addButton("retourButton", GetTrad::getString("BUTTON_BACK"),
              callback([](WorkInProgressPopup& self) { self.close(); }));
    popupReady();
}

} // namespace game
