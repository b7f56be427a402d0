#include "core/LoadApplicationAtlas.h"

#include "core/DamagedContent.h"
#include "core/DisplayScale.h"
#include "core/GpuAssets.h"

namespace core {
namespace {

constexpr const char* ATLAS = "application";

} // namespace

void LoadApplicationAtlas::execute(const Callback<>& callBack) {
    // The atlas is wanted for the run, even when whoever asked is gone by the time it arrives. The login waits for it
    // under the loading veil, so without it the game cannot go on.
    GpuAssets::uploadAtlas(
        ATLAS, DisplayScale::contentScaleFactor, [callBack] { callBack(); },
        [] { failToGoOn(std::string(ATLAS) + ".atf"); });
}

} // namespace core
