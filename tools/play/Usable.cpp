#include "tools/play/Usable.h"

#include "platform/device/NativeAlert.h"
#include "platform/display/Display.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchRouter.h"
#include "platform/uikit/Button.h"
#include "tools/play/Player.h"
#include "tools/play/Scene.h"
#include "tools/play/Script.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

namespace play {
namespace {

using namespace platform;

/// More alerts in a row than this, each answered, and the game is going round in circles.
constexpr int MOST_ALERTS = 4;

/// The preloader, the loading cover, a dialog or anything else that the overlay spreads over the middle of the screen.
const Node* cover() {
    if (NativeAlert::showing())
        return nullptr;
    const Node* hit = Display::overlay().hitTest(screenRect().center());
    return hit && hit->parent() ? hit : nullptr;
}

/// A clear catcher of touches counts too: the tutorial goes on from one.
bool isReachableControl(Node& node) {
    if (!node.hasEventListener(TouchEvent::ENDED) && !node.hasEventListener(Button::TRIGGERED))
        return false;
    const Rect area = partInSight(node, node.stageBounds());
    const Node* hit = area.isEmpty() ? nullptr : TouchRouter::targetAt(area.center());
    return hit && isWithin(*hit, node);
}

Node* reachableControlIn(Node& node) {
    if (!node.visible() || !node.touchable())
        return nullptr;
    if (isReachableControl(node))
        return &node;
    for (const Ref<Node>& child : childrenOf(node)) {
        if (Node* control = reachableControlIn(*child))
            return control;
    }
    return nullptr;
}

/// Under a cover, only the cover's own controls count: a dialog drawn over the screen is usable, a preloader is not.
Node* reachableControl() {
    if (cover())
        return reachableControlIn(Display::overlay());
    for (Node* root : roots()) {
        if (Node* control = reachableControlIn(*root))
            return control;
    }
    return nullptr;
}

bool isUsable() {
    return reachableControl();
}

std::string whyUnusable() {
    if (const Node* over = cover())
        return fmt::format("{} covers the screen, with no control on it", pathOf(*over));
    return "no control in sight takes a touch";
}

/// Taps the alert's first button as the player would, and says what it was.
std::string answerAlert(Player& player, const NativeAlert& alert) {
    if (alert.buttons().empty())
        throw StepFailure(fmt::format("the alert \"{}\" has no button", alert.title()));
    const std::string button = alert.buttons().front();
    player.tap(Target(fmt::format("alert.\"{}\"", button)));
    return fmt::format("the alert \"{}\" answered \"{}\"", alert.title(), button);
}

} // namespace

std::string awaitUsable(Player& player, double seconds) {
    std::string way;
    for (int alerts = 0; alerts <= MOST_ALERTS; ++alerts) {
        if (!player.waitUntil([] { return NativeAlert::showing() || isUsable(); }, seconds))
            throw StepFailure(fmt::format("after {}: {}", way.empty() ? "the fault" : way, whyUnusable()));
        const auto alert = NativeAlert::showing();
        if (!alert)
            return fmt::format("usable{}{}, {} takes a touch", way.empty() ? "" : " after ", way,
                               pathOf(*reachableControl()));
        way += (way.empty() ? "" : ", then ") + answerAlert(player, *alert);
    }
    throw StepFailure("the alerts keep coming: " + way);
}

} // namespace play
