/*
 * Shows the tutorial's steps over the stage. Each status first opens or closes the header's
 * buttons, then either ends the tutorial or creates the overlay, or resumes the one that is there.
 * The mask is created along with the first step that needs it, and its fades are asked for
 * separately over the bus. Ending takes down overlay, container and mask and gives the header
 * back.
 */
#include "plugins/application/views/mediators/TutorialStage.h"

#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/tutorial/FTUView.h"
#include "utils/Toolkit.h"
#include "utils/views/StNavigationView.h"

namespace game {
namespace {

constexpr double MASK_ALPHA = 0.5;

struct Unlock {
    const char* button;
    int boss;
};

// A button is open from its boss on: at boss 3 MAP, LABO and SHOP are open and MULTIPLAYER is
// closed.
constexpr Unlock UNLOCKS[] = {
    {NavButtons::MAP, 0}, {NavButtons::LABO, 3}, {NavButtons::SHOP, 3}, {NavButtons::MULTIPLAYER, 5}};

} // namespace

TutorialStage::TutorialStage(const Ref<Container>& root, const Ref<Container>& popupContainer)
    : _root(root), _popupContainer(popupContainer) {}

void TutorialStage::setUp() {
    EventDispatcher& bus = eventDispatcher();
    // Both events share one handler; the bound flag tells it which of them brought the status.
    bus.addEventListener(WhiskoraUserEvent::SEND_IS_FTU, callback(&TutorialStage::onStep, false));
    bus.addEventListener(WhiskoraUserEvent::FTU_TUTO, callback(&TutorialStage::onStep, true));
    bus.addEventListener(EventApplication::SHOW_MASK, callback(&TutorialStage::fadeMask, MASK_ALPHA));
    bus.addEventListener(EventApplication::HIDE_MASK, callback(&TutorialStage::fadeMask, 0.0));
    listen(WhiskoraUserEvent::HIDE_FTU, &TutorialStage::end);
}

void TutorialStage::setCurrentScreen(const Ref<StNavigationView>& screen) {
    _currentScreen = screen;
    if (_overlay)
        _overlay->setCurrentScreen(screen);
}

void TutorialStage::onStep(bool pushMode, const FTUStatus& status) {
    openButtonsUpTo(status.boss);
    if (status.push)
        return end();
    if (!_mask) {
        // Starts fully transparent and lets touches through, so it changes nothing until SHOW_MASK
        // fades it in.
        _mask = addQuad(_root.lock(), stageRect(), BLACK, 0);
        _mask->setName("_mask");
        _mask->setTouchable(false);
    }
    dispatch(EventApplication::DESACTIVE_HEADER);
    if (_overlay && _overlay->getDestroyed())
        end();
    if (_overlay)
        _overlay->resume(status);
    else
        buildOverlay(pushMode, status);
}

/// Above the screens, the header, the popups and the mask.
void TutorialStage::buildOverlay(bool pushMode, const FTUStatus& status) {
    const Ref<Container> root = _root.lock();
    if (!root)
        return;
    _ftuContainer = addSprite(root);
    _ftuContainer->setName("_ftuContainer");
    _overlay = make<FTUView>(_currentScreen.lock());
    _overlay->popupContainer = _popupContainer.lock();
    // Keeps the overlay alive through show and init, even if one of them leads to end, which
    // resets the member.
    const Ref<FTUView> overlay = _overlay;
    _ftuContainer->addChild(overlay);
    overlay->show();
    overlay->init(status, pushMode);
}

void TutorialStage::openButtonsUpTo(int boss) {
    for (const Unlock& unlock : UNLOCKS)
        dispatch(boss >= unlock.boss ? EventApplication::ACTIVE_BTN_NAV : EventApplication::DISACTIVE_BTN_NAV,
                 unlock.button);
}

void TutorialStage::end() {
    // The member is emptied first, so a call to end from inside destroy does not destroy the
    // overlay twice.
    if (const Ref<FTUView> overlay = std::exchange(_overlay, nullptr)) {
        overlay->destroy();
        overlay->removeFromParent();
    }
    destroyAndReset(_ftuContainer);
    dispatch(EventApplication::ACTIVE_HEADER);
    destroyAndReset(_mask);
}

void TutorialStage::fadeMask(double alpha) {
    if (!_mask)
        return;
    // A fade still running would go on pulling alpha towards its old target, so it is dropped and
    // the new one starts from the present value.
    displayClock().removeTweens(_mask);
    tween(_mask, 0.5).to(prop::alpha, alpha).ease(Ease::Out);
}

} // namespace game
