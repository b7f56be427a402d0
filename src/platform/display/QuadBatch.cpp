#include "platform/display/QuadBatch.h"

#include "platform/display/Painter.h"

namespace platform {
namespace {

/// Keeps what it is given apart from the batch, which may be the very node that is being copied.
class Copier final : public Painter {
public:
    void draw(const Tile& tile) override {
        tiles.push_back(tile);
        tiles.back().transform(state().matrix, state().alpha);
    }

    void label(const Caption& caption) override { captions.push_back(caption.mapped(state().matrix)); }

    std::vector<Tile> tiles;
    std::vector<Caption> captions;
};

} // namespace

void QuadBatch::add(AnyNode node) {
    if (node.pointer)
        add(node, node.pointer->transform());
}

void QuadBatch::add(AnyNode node, const Matrix& matrix, double alpha) {
    if (!node.pointer)
        return;
    Copier copier;
    copier.paint(*node.pointer, matrix, alpha);
    for (Tile& tile : copier.tiles)
        addTile(std::move(tile));
    _captions.insert(_captions.end(), copier.captions.begin(), copier.captions.end());
}

void QuadBatch::addTile(Tile tile) {
    const Rect bounds = tile.bounds();
    _bounds = _tiles.empty() ? bounds : _bounds.united(bounds);
    _tiles.push_back(std::move(tile));
    _tileBounds.push_back(bounds);
}

void QuadBatch::addCaption(Caption caption) {
    _captions.push_back(std::move(caption));
}

void QuadBatch::reset() {
    _tiles.clear();
    _tileBounds.clear();
    _captions.clear();
    _bounds = {};
}

void QuadBatch::tearDown() {
    reset();
    Node::tearDown();
}

void QuadBatch::render(Painter& painter) {
    // A long list, such as a scrolled grid, mostly lies out of sight.
    const std::optional<Rect> visible = painter.visibleArea();
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        if (!visible || _tileBounds[index].intersects(*visible))
            painter.draw(_tiles[index]);
    }
    for (const Caption& caption : _captions)
        painter.label(caption);
}

} // namespace platform
