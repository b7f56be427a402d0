// Sizes written for the 480 by 320 layout, turned into those of the running one.
#pragma once

#include "core/Prelude.h"

namespace utils {

/// Times 1, 2 or 4, as the textures are.
double convertSize(double size);
/// `convertSize` in stage pixels.
double convertFactor(double value);

/// Scales a rat picture so that a rat of full height would be `ownerSize` high, and returns it.
Ref<Image> resizeRat(Ref<Image> img, double ownerSize);

} // namespace utils
