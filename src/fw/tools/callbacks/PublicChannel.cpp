#include "fw/tools/callbacks/PublicChannel.h"

namespace fw {

PublicChannel& PublicChannel::getInstance() {
    static NeverDestroyed<PublicChannel> instance;
    return *instance;
}

} // namespace fw
