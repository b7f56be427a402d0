// The small steps of the boot. The large one is BFWLoadQueue.
#pragma once

#include "fw/core/modules/ModuleCommand.h"

namespace platform {
struct LoaderEvent;
}

namespace fw {

/// Loads "fw-config.xml". Without it the boot goes no further.
class BFWLoadConfig : public ModuleCommand {
public:
    void execute();

private:
    void onFWConfigLoaded();
    void onFWConfigError(const LoaderEvent& event);
};

class BFWInitializeCloudService : public ModuleCommand {
public:
    void execute();
};

class BFWInitializeRemoteService : public ModuleCommand {
public:
    void execute();
};

/// Hands the queue's progress to the preloader.
class BFWMonitorProgress : public ModuleCommand {
public:
    void execute(int progress);
};

/// Counts the modules that are ready, and takes the preloader away when all are.
class BFWModuleReady : public ModuleCommand {
public:
    static inline int modules = 0;
    static inline int total = 0;

    void execute();

private:
    void removePreloader();
};

} // namespace fw
