#pragma once

#include "fw/core/modules/ApplicationModuleContext.h"
#include "platform/mvc/Command.h"

namespace fw {

class BFWAbstractPreloader;

/// A command of an `ApplicationModuleContext`: it can reach the context's view and speak to all modules.
class ModuleCommand : public Command {
protected:
    Ref<Container> contextView() const;
    /// The view's child named "preloader"; null once that has been removed.
    Ref<BFWAbstractPreloader> findPreloader() const;

    template <class... Args>
    static bool dispatchToModules(const EventType<Args...>& type, const Exactly<Args>&... args) {
        return Context::moduleDispatcher().dispatchEvent(type, args...);
    }
};

} // namespace fw
