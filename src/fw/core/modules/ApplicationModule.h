#pragma once

#include "fw/core/modules/ApplicationModuleContext.h"
#include "platform/display/Sprite.h"

namespace fw {

/// The root object of a module: a library movie that runs a context of its own on the shared module bus.
class ApplicationModule : public Sprite {
public:
    /// Has the module make its context, and starts it. Throws when the module made none.
    void initializeModule(Container* view, const Ref<Injector>& parentInjector);

protected:
    /// An override makes the module's context and stores it in `_context`.
    virtual void initializeContext(Container* /*view*/, const Ref<Injector>& /*parentInjector*/) {}

    void tearDown() override;

    Ref<ApplicationModuleContext> _context;
};

} // namespace fw
