// The land around a zone shown whole: mirror images of the zone's ground (its picture without its road and landmarks)
// carry it on from each edge to the view's, and a shade deepens from the seam outwards, so that the zone meets them
// without a line and the margin reads as its surroundings rather than a second copy.
#pragma once

#include "platform/display/Geometry.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Sprite;
class Texture;
} // namespace platform

namespace game {

/// For a zone at `zone` in a view of `view`, both in the view's coordinates; empty where the zone covers the view.
/// `ground` is stretched to the zone's size, whatever its own.
Ref<Sprite> makeMapSurround(const Ref<Texture>& ground, const Rect& zone, const Rect& view);

} // namespace game
