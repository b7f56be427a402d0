#include "core/LoadApplicationAtlas.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/device/Runtime.h"

namespace core {
namespace {

constexpr const char* ATLAS = "application";

/// The login waits for this atlas under the loading overlay, so without it the game cannot go on.
void failToGoOn() {
    // Not translated: the texts may be the very file that is damaged.
    Runtime::showFatalError("A file of the game is missing or damaged: " + std::string(ATLAS) + ".atf");
}

} // namespace

void LoadApplicationAtlas::execute(const Callback<>& callBack) {
    // The atlas is wanted for the run, even when whoever asked is gone by the time it arrives.
    GpuAssets::uploadAtlas(
        ATLAS, DisplayScale::contentScaleFactor, [callBack] { callBack(); }, failToGoOn);
}

} // namespace core
