// A texture that nodes are drawn into. It starts transparent and keeps what it gets until it is cleared.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform {

class RenderTexture : public Texture {
public:
    /// The size is logical, and is rounded up to whole pixels.
    RenderTexture(double width, double height, double scale = 1);

    /// Draws the subtree as it is now, with the node's own transformation, whether it is on a stage or not and even
    /// when the node itself is hidden. The nodes and their textures may be destroyed straight afterwards.
    void draw(AnyNode node);
    /// The same with this matrix in place of the node's own.
    void draw(AnyNode node, const Matrix& matrix, double alpha = 1);
    void clear();
};

} // namespace platform
