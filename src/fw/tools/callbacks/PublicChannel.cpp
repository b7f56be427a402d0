/*
 * Keeps the channel in a function-local static, set up on the first call.
 */
#include "fw/tools/callbacks/PublicChannel.h"

namespace fw {

PublicChannel& PublicChannel::getInstance() {
    static platform::ProcessWide<PublicChannel> instance;
    return *instance;
}

} // namespace fw
