#include "plugins/application/commands/shop/Attribution.h"

#include "fw/tools/system/SystemProperties.h"

#if __has_include("adjustio/AdjustIO.h")
#include "adjustio/AdjustIO.h"
#include "adjustio/AdjustIOEventCode.h"
#define WHISKORA_HAS_ATTRIBUTION 1
#endif

namespace game {

void trackBoosterAttribution() {
    if (fw::SystemProperties::isDesktopDevice())
        return;
#ifdef WHISKORA_HAS_ATTRIBUTION
    adjustio::AdjustIO::getInstance().trackEvent(adjustio::AdjustIOEventCode::BOOSTER_AIO_EVENT_CODE,
                                                 platform::Value::record({{"origin", "brizmot"}}));
#endif
}

} // namespace game
