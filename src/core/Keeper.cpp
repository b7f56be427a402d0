#include "core/Keeper.h"

#include "core/DamagedContent.h"

namespace core {

void Keeper::loadAtlas(const std::string& name, GpuAssets::AtlasCallback onReady, AtlasOptions options) {
    if (_hasEnded)
        return;
    // Whoever waits for pictures and has no other way on would otherwise wait for ever.
    if (!options.onFailure)
        options.onFailure = [name] { failToGoOn(name + ".atf"); };
    own<AtlasLease>(name);
    GpuAssets::getTextureAtlasAsync(name, std::move(onReady), options);
}

void Keeper::destroyKept() {
    _hasEnded = true;
    for (auto kept = std::exchange(_kept, {}); !kept.empty(); kept.pop_back())
        kept.back()->destroy();
}

void Keeper::keepObject(const Ref<Object>& object) {
    if (!object)
        return;
    if (_hasEnded)
        return object->destroy();
    std::erase_if(_kept, [](const Ref<Object>& kept) { return kept->destroyed(); });
    _kept.push_back(object);
}

} // namespace core
