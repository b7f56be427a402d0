// The pictures of a dialog. They are drawn here and not loaded, because a dialog must be able to say that the content
// is missing. Sizes are in layout units; `scale` is the pixels to a unit.
#pragma once

#include "platform/display/Bitmap.h"

namespace platform::dialogSkin {

inline constexpr Color INK = 0x1C0A14;
inline constexpr Color CREAM = 0xFFF3D6;

/// A plum plate in a riveted brass frame.
Bitmap plate(double width, double height, double scale);
/// The brass band that carries the title.
Bitmap band(double width, double height, double scale);
/// Acid green for the first answer, pink for the others.
Bitmap button(double width, double height, bool isFirst, double scale);

} // namespace platform::dialogSkin
