/*
 * Keeps one record of metrics for the whole process. Callers get a reference to it, so what one
 * screen writes the others read.
 */
#include "utils/ui/UIAlign.h"

#include "platform/ProcessState.h"

#include "core/DisplayScale.h"

namespace utils {

UIAlign& UIAlign::getInstance() {
    static platform::ProcessWide<UIAlign> instance;
    return *instance;
}

UIAlign::UIAlign() {
    // The scale is read once, here; a later change does not reach the record. Fields left out
    // below start at 0.
    const double scale = DisplayScale::scale;
    _navigationAlign = {.navigationX = 8 * scale,
                        .navigationHeight = 5 * scale,
                        .btnPlayX = 280 * scale,
                        .btnPlayWidth = 186 * scale,
                        .grid1Width = 135 * scale,
                        .grid2Width = 135 * scale,
                        .gutter = 6 * scale,
                        .btnHomeX = 32 * scale};
}

NavigationAlign& navigationAlign() {
    return UIAlign::getInstance().getNavigationAlign();
}

} // namespace utils
