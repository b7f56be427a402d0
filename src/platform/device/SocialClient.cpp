/*
 * Holds the one client of the process: whatever `install` put there, or else a LocalSocialClient
 * made on the first call of `current`, except on a desktop.
 */
#include "platform/device/SocialClient.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/social/LocalSocialClient.h"

namespace platform {
namespace {

Ref<SocialClient>& installed() {
    static ProcessWide<Ref<SocialClient>> client;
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

namespace {

// The comma yields a bool, so that `keep` can run as a static initializer.
const bool kept = (ProcessState::keep(SocialClient::host), true);

} // namespace

} // namespace platform
