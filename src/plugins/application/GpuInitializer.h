#pragma once

#include "core/DisplayScale.h"
#include "plugins/application/Prelude.h"

namespace game {

class ApplicationGpu;

/// Measures the display, then loads the archives of maps, bosses and textures, one after the other, into the registry.
class GpuInitializer : public Object, public DisplayScale {
public:
    void initialize();

protected:
    void tearDown() override;

private:
    void onMapsLoaded();
    void onTexturesLoaded();
    void onDescriptionsLoaded();
    void onClipsLoaded();
    void onSkeletonsLoaded();

    Ref<ApplicationGpu> _root;
};

} // namespace game
