/*
 * Takes a screen from build to removal: initialize builds it, at once or after its atlas, CAN_SHOW
 * asks for show, and the end of each transition is announced by VIEW_READY or REMOVE_VIEW.
 */
#include "utils/views/StNavigationView.h"

namespace utils {

void StNavigationView::initialize() {
    if (_atlasName.empty())
        buildAndAnnounce();
    else
        loadAtlas(_atlasName, callback(&StNavigationView::buildAndAnnounce));
}

BasicStView& StNavigationView::show() {
    setVisible(true);
    playTransition(startTransition, callback(&StNavigationView::showComplete));
    return *this;
}

// The screen stays visible when the transition ends; taking it away is left to whoever receives
// REMOVE_VIEW.
BasicStView& StNavigationView::hide() {
    playTransition(endTransition, callback(&StNavigationView::hideComplete));
    return *this;
}

void StNavigationView::useNoTransitions() {
    startTransition.reset();
    endTransition.reset();
}

void StNavigationView::changeView(const std::string& viewName, const std::string& argument) {
    callEvent(CHANGE_VIEW, viewName, argument);
}

void StNavigationView::showComplete() {
    callEvent(VIEW_READY);
}

void StNavigationView::hideComplete() {
    callEvent(REMOVE_VIEW, std::string(name()));
}

void StNavigationView::buildAndAnnounce() {
    // Holds the screen through the build and the callback, either of which may drop the last other
    // reference to it.
    const auto alive = refOf(this);
    BasicStView::initialize();
    if (autoShow)
        callEvent(CAN_SHOW);
}

void StNavigationView::playTransition(const std::optional<BasicTransition>& transition, const Callback<>& onComplete) {
    // Without a transition, onComplete runs before show or hide returns.
    if (transition)
        transition->play(*this, onComplete);
    else
        onComplete();
}

} // namespace utils
