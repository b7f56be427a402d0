// The zones of the map: their points, and their pictures, loaded from their own files when a zone is shown.
#pragma once

#include "plugins/application/managers/maps/BasicMapBuilder.h"

namespace utils {
class AtfLoader;
} // namespace utils

namespace game {

class MapsManager : public Object {
public:
    /// The first call reads "maps" and "boss" from the texture registry, which must hold them.
    static MapsManager& getInstance();
    /// Once the one instance has gone, with the process state restored, another may be made.
    ~MapsManager() override;

    /// Makes the zone's picture ready, then calls back with no argument, always on a later turn. A file that does not
    /// load leaves the zone not ready, and the callback never runs.
    void loadMap(int mapId, const Callback<>& onReady);
    /// Null for an unknown zone.
    Ref<BasicMapBuilder> getMapBuilder(int mapId) const;
    /// The zone of the last `loadMap`; -1 before the first.
    int getCurrentMap() const { return _currentMap; }
    /// The last zone in document order that has a point for the boss; 0 for none.
    int getMapByBossId(int bossId) const;
    int mapCount() const { return static_cast<int>(_builders.size()); }
    /// Frees every zone's picture.
    void purge();

protected:
    void setUp() override;

private:
    void onBytes(int mapId, const Callback<>& onReady, const Ref<const Bytes>& bytes);
    void onMarginBytes(int mapId, const Ref<const Bytes>& bytes);

    std::vector<Ref<BasicMapBuilder>> _builders;
    std::map<int, Ref<AtfLoader>> _loaders;
    std::map<int, Ref<AtfLoader>> _marginLoaders;
    int _currentMap = -1;
};

} // namespace game
