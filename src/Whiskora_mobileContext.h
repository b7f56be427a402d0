#pragma once

#include "fw/components/queuecanvas/BFWComponentQueueCanvasContext.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The framework's boot, with two changes: it starts the application once everything is loaded, and takes the
/// preloader away only when its tube is full.
class Whiskora_mobileContext : public BFWComponentQueueCanvasContext {
public:
    Whiskora_mobileContext(Container* view, std::string gatewayUrl)
        : BFWComponentQueueCanvasContext(view), _gatewayUrl(std::move(gatewayUrl)) {}

protected:
    void initializeStartup() override;

private:
    void useOwnGateway();

    std::string _gatewayUrl;
};

} // namespace game
