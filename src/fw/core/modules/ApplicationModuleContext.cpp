/*
 * Passes the parent injector to Context and holds the view weakly, so a context does not keep its
 * view alive.
 */
#include "fw/core/modules/ApplicationModuleContext.h"

#include "platform/display/Container.h"

namespace fw {

ApplicationModuleContext::ApplicationModuleContext(Container* view, const Ref<Injector>& parentInjector)
    : Context(parentInjector), _view(refOf(view)) {}

} // namespace fw
