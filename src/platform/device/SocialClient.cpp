#include "platform/device/SocialClient.h"

#include "platform/NeverDestroyed.h"
#include "platform/device/Device.h"
#include "platform/device/social/LocalSocialClient.h"

namespace platform {
namespace {

Ref<SocialClient>& installed() {
    static NeverDestroyed<Ref<SocialClient>> client;
    return *client;
}

} // namespace

SocialClient* SocialClient::current() {
    if (!installed() && Device::current().kind() != DeviceKind::Desktop)
        installed() = make<LocalSocialClient>();
    return installed().get();
}

void SocialClient::install(Ref<SocialClient> client) {
    installed() = std::move(client);
}

} // namespace platform
