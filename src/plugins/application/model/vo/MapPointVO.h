#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class Image;
} // namespace platform

namespace game {

/// One boss point of a zone.
struct MapPointVO {
    int id = 0;
    int boss = 0;
    /// The boss's `major`: 1 for a boss drawn from a picture of its own.
    int isMajor = 0;
    /// From the centre of the zone's picture as shown, in stage pixels of the current texture definition.
    double x = 0;
    double y = 0;
    /// The point's image while the map draws it.
    Weak<Image> display;
};

using MapPoints = std::vector<MapPointVO>;

} // namespace game
