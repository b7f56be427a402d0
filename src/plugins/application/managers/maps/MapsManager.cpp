/*
 * Keeps one builder for each zone and feeds it from the zone's files. `loadMap` starts one loader
 * for the picture and, if needed, one for the margin; their bytes come back through `onBytes` and
 * `onMarginBytes`, which pass them to the builder. The zone id is bound into both callbacks, so
 * the result does not depend on `_currentMap`. Loaders stay in maps keyed by zone id until their
 * bytes arrive.
 */
#include "plugins/application/managers/maps/MapsManager.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/ProcessState.h"
#include "utils/loader/AtfLoader.h"

#include <stdexcept>

namespace game {

namespace {

// Set by `setUp` and cleared by the destructor, so it outlives the instance it guards.
bool made = false;

} // namespace

MapsManager& MapsManager::getInstance() {
    static platform::ProcessWide<Ref<MapsManager>> instance([] { return make<MapsManager>(); });
    return **instance;
}

MapsManager::~MapsManager() {
    made = false;
}

void MapsManager::setUp() {
    // The exchange tests and sets the flag in one step, so a second instance throws before it
    // reads any document.
    if (std::exchange(made, true))
        throw std::logic_error("MapsManager is a Singleton. Use getInstance method.");
    const Xml maps = GpuAssets::getXML("maps");
    const Xml bosses = GpuAssets::getXML("boss");
    const int count = static_cast<int>(maps.children("map").size());
    // Ids are counted from 1, not read from the elements, and `getMapBuilder` relies on this
    // order: zone 3 sits at index 2.
    for (int zone = 1; zone <= count; ++zone)
        _builders.push_back(make<BasicMapBuilder>(zone, maps, bosses));
}

Ref<BasicMapBuilder> MapsManager::getMapBuilder(int mapId) const {
    if (mapId < 1 || mapId > mapCount())
        return nullptr;
    return _builders[static_cast<std::size_t>(mapId - 1)];
}

void MapsManager::loadMap(int mapId, const Callback<>& onReady) {
    // Recorded before the lookup, so even an unknown id becomes the current map.
    _currentMap = mapId;
    const Ref<BasicMapBuilder> builder = getMapBuilder(mapId);
    if (!builder)
        return;
    if (builder->isReady) {
        gpuDelayCall(onReady, 0);
        return;
    }
    const std::string stem = "textures/" + DisplayScale::textureType + "/maps/map" + std::to_string(mapId);
    const auto loader = make<AtfLoader>();
    // The entry keeps a reference to the loader while it works; asking for the same zone again
    // replaces it.
    _loaders[mapId] = loader;
    loader->load(stem + ".atf", callback(&MapsManager::onBytes, mapId, onReady));
    // The margin comes on its own: the zone shows without it, and the land around it then mirrors the zone itself.
    if (!builder->margin()) {
        const auto marginLoader = make<AtfLoader>();
        _marginLoaders[mapId] = marginLoader;
        marginLoader->load(stem + "Margin.atf", callback(&MapsManager::onMarginBytes, mapId));
    }
}

void MapsManager::onMarginBytes(int mapId, const Ref<const Bytes>& bytes) {
    _marginLoaders.erase(mapId);
    if (const Ref<BasicMapBuilder> builder = getMapBuilder(mapId))
        builder->buildMargin(bytes);
}

/// The bytes go to the zone that asked for them, even when another zone was asked for since.
void MapsManager::onBytes(int mapId, const Callback<>& onReady, const Ref<const Bytes>& bytes) {
    _loaders.erase(mapId);
    if (const Ref<BasicMapBuilder> builder = getMapBuilder(mapId))
        builder->buildMap(bytes, onReady);
}

int MapsManager::getMapByBossId(int bossId) const {
    int found = 0;
    for (const Ref<BasicMapBuilder>& builder : _builders) {
        for (const MapPointVO& point : builder->points) {
            // The search goes on after a match: a boss with points in zones 1 and 3 gives 3.
            if (point.boss == bossId)
                found = builder->id;
        }
    }
    return found;
}

void MapsManager::purge() {
    _loaders.clear();
    _marginLoaders.clear();
    // The builders and their points stay, and with `isReady` and the margin reset, the next
    // `loadMap` reads the files again.
    for (const Ref<BasicMapBuilder>& builder : _builders)
        builder->remove();
}

} // namespace game
