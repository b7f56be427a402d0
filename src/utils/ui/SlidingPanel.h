// A widget that slides in from beyond the stage's right edge to the left edge, and back out again, then hides. Each
// panel chooses the ease of its way in; the way out always eases out.
#pragma once

#include "platform/time/Ease.h"
#include "utils/ui/BasicStUI.h"

namespace utils {

class SlidingPanel : public BasicStUI {
public:
    /// Nothing when already shown, or already hidden.
    BasicStUI& show() override;
    BasicStUI& hide() override;
    bool isShown() const { return _isShown; }

protected:
    SlidingPanel(Ref<Node> dpo, bool autoInit, Ease entry);

private:
    static constexpr double SLIDE_SECONDS = 0.3;

    Ease _entry;
    bool _isShown = false;
};

} // namespace utils
