/*
 * Reaches the view through the command's context, and looks the preloader up by name at each call
 * instead of storing it.
 */
#include "fw/core/modules/ModuleCommand.h"

#include "fw/components/queuecanvas/BFWAbstractPreloader.h"

namespace fw {

Ref<Container> ModuleCommand::contextView() const {
    // The cast to a reference throws std::bad_cast when the command runs in another kind of
    // context.
    return dynamic_cast<ApplicationModuleContext&>(context()).contextView();
}

Ref<BFWAbstractPreloader> ModuleCommand::findPreloader() const {
    const auto view = contextView();
    return view ? view->childByName<BFWAbstractPreloader>(BFWAbstractPreloader::NAME) : nullptr;
}

} // namespace fw
