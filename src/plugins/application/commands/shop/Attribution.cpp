/*
 * Sends one fixed AdjustIO event and returns at once on a desktop; the event carries no item or
 * price, so callers pass nothing.
 */
#include "plugins/application/commands/shop/Attribution.h"

#include "adjustio/AdjustIO.h"
#include "adjustio/AdjustIOEventCode.h"
#include "fw/tools/system/SystemProperties.h"

namespace game {

void trackBoosterAttribution() {
    if (fw::SystemProperties::isDesktopDevice())
        return;
    adjustio::AdjustIO::getInstance().trackEvent(adjustio::AdjustIOEventCode::BOOSTER_AIO_EVENT_CODE,
                                                 platform::Value::record({{"origin", "brizmot"}}));
}

} // namespace game
