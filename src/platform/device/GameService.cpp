/*
 * Holds the shared game service and makes the local one at the first request on a phone. The
 * device kind matters only while none is installed, so an installed service is returned on a
 * desktop too.
 */
#include "platform/device/GameService.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/LocalGameService.h"

namespace platform {
namespace {

Ref<GameService>& installed() {
    static ProcessWide<Ref<GameService>> service;
    return *service;
}

} // namespace

GameService* GameService::current() {
    if (!installed() && Device::current().kind() != DeviceKind::Desktop)
        installed() = make<LocalGameService>();
    return installed().get();
}

void GameService::install(Ref<GameService> service) {
    installed() = std::move(service);
}

} // namespace platform
