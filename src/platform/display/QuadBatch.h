// One node made of copies of many quads, of any textures. It takes touches anywhere in its bounds.
#pragma once

#include "platform/display/Caption.h"
#include "platform/display/Node.h"
#include "platform/display/Tile.h"

#include <vector>

namespace platform {

class QuadBatch : public Node {
public:
    /// Copies a quad, an image, a text, another batch or a whole subtree as it is now, with its own transformation and
    /// alpha. Blend modes, filters and clip rectangles are not copied: the batch's own hold for all of it.
    void add(AnyNode node);
    /// The same with this matrix in place of the node's own.
    void add(AnyNode node, const Matrix& matrix, double alpha = 1);
    void addTile(Tile tile);
    /// Says what the tiles in this rectangle spell.
    void addCaption(Caption caption);
    /// Empties the batch and lets go of its textures.
    void reset();

    int numQuads() const { return static_cast<int>(_tiles.size()); }
    const std::vector<Tile>& tiles() const { return _tiles; }

    Rect localBounds() const override { return _bounds; }

protected:
    void tearDown() override;
    void render(Painter& painter) override;

private:
    std::vector<Tile> _tiles;
    /// Around each tile, for leaving out of a frame those that cannot show.
    std::vector<Rect> _tileBounds;
    std::vector<Caption> _captions;
    Rect _bounds;
};

} // namespace platform
