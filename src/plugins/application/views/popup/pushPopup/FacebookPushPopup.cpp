/*
 * Fills the connect prompt from the push's name, then tracks its display and the press on the
 * button. A press is tracked first, then sent as CONNECT, and the popup closes last.
 */
#include "plugins/application/views/popup/pushPopup/FacebookPushPopup.h"

#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/model/vo/Push.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr const char* TRAD = "shop";
constexpr int EVENT_BUILT = 180010;
constexpr int EVENT_PRESSED = 180510;

} // namespace

FacebookPushPopup::FacebookPushPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Push> push, bool fromTutorial)
    : PushPopup(ID, std::move(owner), std::move(dpo)), _push(std::move(push)), _fromTutorial(fromTutorial) {
    useAtlas(ID);
}

// Added to both event bases: push 7 gives 180017 when built and 180517 when pressed, the tutorial
// 180010 and 180510.
int FacebookPushPopup::trackedId() const {
    return _fromTutorial ? 0 : _push->id;
}

void FacebookPushPopup::_buildUI() {
    PushPopup::_buildUI();
    // Read even for the tutorial, so the push must not be null. The name MULTI leads to the key
    // PUSH_FB_MULTI_TITLE.
    const std::string name = _push->name;
    setTitle(GetTrad::getString("PUSH_FB_" + name + "_TITLE", TRAD));
    addButton("boutonFB", GetTrad::getString("PUSH_FB_BUTTON_CONNECT", TRAD), callback(&FacebookPushPopup::connect));
    setText("infoTxt", GetTrad::getString("PUSH_FB_" + name + "_DESCRIPTION", TRAD));
    child("pictoMulti")->setVisible(name == "MULTI");
    child("pictoSolo")->setVisible(name != "MULTI");
    TrackerManager::getInstance().trackInsightsEID(EVENT_BUILT + trackedId());
    popupReady();
}

void FacebookPushPopup::connect() {
    TrackerManager::getInstance().trackInsightsEID(EVENT_PRESSED + trackedId());
    callEvent(CONNECT);
    close();
}

} // namespace game
