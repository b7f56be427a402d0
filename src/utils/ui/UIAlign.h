// The layout metrics that screens share, in stage pixels.
#pragma once

#include "core/Prelude.h"
#include "platform/ProcessState.h"
#include "platform/display/Geometry.h"

namespace utils {

struct NavigationAlign {
    /// The side margin of lists and pages.
    double navigationX = 0;
    double navigationHeight = 0;
    double navigationBtnHeight = 0;
    double btnPlayX = 0;
    double btnPlayWidth = 0;
    double grid1Width = 0;
    double grid2Width = 0;
    /// The space between blocks.
    double gutter = 0;
    /// 0 until the header is built.
    double headerHeight = 0;
    /// Written by the duel HUD.
    double ruleWidth = 0;
    double ruleHeight = 0;
    double btnHomeX = 0;
    double hudCredit1X = 0;
    /// Written by the header.
    Point btnMailPt;
    /// Where a screen's own row of tabs may start: below the header and the player's flag that hangs from it.
    double contentTop = 0;
};

class UIAlign {
public:
    /// The display is measured before the first call.
    static UIAlign& getInstance();
    UIAlign(const UIAlign&) = delete;

    NavigationAlign& getNavigationAlign() { return _navigationAlign; }
    void setNavigationAlign(const NavigationAlign& record) { _navigationAlign = record; }

private:
    friend class platform::ProcessWide<UIAlign>;
    UIAlign();

    NavigationAlign _navigationAlign;
};

/// Short for `UIAlign::getInstance().getNavigationAlign()`.
NavigationAlign& navigationAlign();

} // namespace utils
