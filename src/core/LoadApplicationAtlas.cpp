#include "core/LoadApplicationAtlas.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"

namespace core {

void LoadApplicationAtlas::execute(const Callback<>& callBack) {
    // The atlas is wanted for the run, even when whoever asked is gone by the time it arrives.
    GpuAssets::uploadAtlas("application", DisplayScale::contentScaleFactor, [callBack] { callBack(); });
}

} // namespace core
