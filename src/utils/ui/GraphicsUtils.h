// Frames, lines and discs made from a part of a picture, or from none.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Color.h"

namespace utils {

class GraphicsUtils {
public:
    /// The texture as the upper left quarter of a frame, tinted.
    static Ref<QuadBatch> create4partsImage(const Ref<Texture>& texture, Color color = BLACK, double alpha = 1);
    /// The texture and its mirror image, to its right or below it.
    static Ref<QuadBatch> create2partsImage(const Ref<Texture>& texture, Color color = WHITE, bool vertical = false);
    /// From `color` in the middle to `color2` at the rim.
    static Ref<Image> createGradientCircle(int radius, Color color, Color color2, double alpha1 = 1, double alpha2 = 0);
};

/// A separator line of that width.
Ref<QuadBatch> createSpacer(double width, Color tint = WHITE);

} // namespace utils
