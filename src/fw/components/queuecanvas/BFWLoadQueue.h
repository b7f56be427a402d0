#pragma once

#include "fw/core/modules/ModuleCommand.h"

namespace platform {
struct LoaderEvent;
}

namespace fw {

class LoadingList;

/// Loads every file and sound that "fw-config.xml" lists, fills the registries, starts the services and the modules,
/// and then tells all modules to initialise. A file that fails leaves its entry empty and stops nothing.
class BFWLoadQueue : public ModuleCommand {
public:
    /// The progress that is reported once the whole queue has loaded.
    static constexpr int FULL_PROGRESS = 40;

    void execute();

private:
    void chooseLanguage();
    void onQueueProgress(const LoaderEvent& event);
    void onQueueError(const LoaderEvent& event);
    void onQueueComplete();

    void onSoundsLoaded();

    void finish();
    void startServices();
    void startModules();

    Ref<LoadingList> _sounds;
};

} // namespace fw
