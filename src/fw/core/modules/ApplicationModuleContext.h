#pragma once

#include "fw/Prelude.h"
#include "platform/mvc/Context.h"

namespace platform {
class Container;
}

namespace fw {

/// The base of the framework's contexts: the boot context and those of modules. It serves a view, and does not start
/// by itself.
class ApplicationModuleContext : public Context {
public:
    explicit ApplicationModuleContext(Container* view = nullptr, const Ref<Injector>& parentInjector = nullptr);

    /// Null when there is none, or it is gone.
    Ref<Container> contextView() const { return _view.lock(); }

    void startup() { initializeStartup(); }

protected:
    /// Where a context maps its commands and services.
    virtual void initializeStartup() {}

private:
    Weak<Container> _view;
};

} // namespace fw
