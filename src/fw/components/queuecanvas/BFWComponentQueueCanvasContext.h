#pragma once

#include "fw/core/modules/ApplicationModuleContext.h"

namespace fw {

/// The boot context: `make<BFWComponentQueueCanvasContext>(canvas)`, with a view that is on a stage. It starts as it is
/// made, so nothing calls its `startup()`.
class BFWComponentQueueCanvasContext : public ApplicationModuleContext {
public:
    explicit BFWComponentQueueCanvasContext(Container* view, const Ref<Injector>& parentInjector = nullptr)
        : ApplicationModuleContext(view, parentInjector) {}

protected:
    void setUp() override;

    /// Gathers the device's properties, maps the boot commands, copies the embedding parameters and asks for the
    /// configuration. An override that does not call it maps what it needs and dispatches LOAD_APPLICATION_CONFIG.
    void initializeStartup() override;

    /// Maps every boot command except the one that answers APPLICATION_MODULE_READY.
    void mapBootCommands();

private:
    void boot();
};

} // namespace fw
