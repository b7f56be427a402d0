/*
 * Slides the widget by tweening its x, with a flag that turns at the start of a slide, not at its
 * end.
 */
#include "utils/ui/SlidingPanel.h"

#include "utils/Toolkit.h"

namespace utils {

SlidingPanel::SlidingPanel(Ref<Node> dpo, bool autoInit, Ease entry)
    : BasicStUI(std::move(dpo), autoInit), _entry(entry) {}

BasicStUI& SlidingPanel::show() {
    if (_isShown)
        return *this;
    _isShown = true;
    // Drops a slide out that is still running, whose completion would hide the panel just
    // reopened.
    displayClock().removeTweens(ui);
    setVisible(true);
    tween(ui, SLIDE_SECONDS).to(prop::x, 0).ease(_entry);
    return *this;
}

BasicStUI& SlidingPanel::hide() {
    if (!_isShown)
        return *this;
    _isShown = false;
    displayClock().removeTweens(ui);
    tween(ui, SLIDE_SECONDS).to(prop::x, stageWidth()).ease(Ease::Out).onComplete(callback([](SlidingPanel& self) {
        self.setVisible(false);
    }));
    return *this;
}

} // namespace utils
