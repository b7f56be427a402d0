// The attribution event of a booster or pack purchase. Never on a desktop.
#pragma once

namespace game {

void trackBoosterAttribution();

} // namespace game
