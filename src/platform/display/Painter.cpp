#include "platform/display/Painter.h"

#include "platform/display/Texture.h"

namespace platform {
namespace {

/// From a texture's logical units to the place where the tile shows them, had it shown the whole texture.
Matrix textureToTile(const Tile& tile) {
    const Point origin = tile[Corner::TopLeft].position;
    const Point across = (tile[Corner::TopRight].position - origin) * (1 / tile.texture->width());
    const Point down = (tile[Corner::BottomLeft].position - origin) * (1 / tile.texture->height());
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

class CaptionCollector final : public Painter {
public:
    void draw(const Tile& tile) override {
        if (!tile.texture)
            return;
        for (const Caption& caption : tile.texture->captions())
            label(caption.mapped(textureToTile(tile)));
    }

    void label(const Caption& caption) override {
        Caption shown = caption.mapped(state().matrix);
        if (!state().clip || state().clip->intersects(shown.bounds))
            captions.push_back(std::move(shown));
    }

    std::vector<Caption> captions;
};

} // namespace

void Painter::paint(Node& node, const Matrix& matrix, double alpha) {
    const State outer = _state;
    _state.matrix = matrix.then(outer.matrix);
    _state.alpha *= node.alpha() * alpha;
    if (node.blendMode() != BlendMode::Auto)
        _state.blendMode = node.blendMode();
    if (node.filter())
        _state.filter = outer.filter ? node.filter()->then(*outer.filter) : *node.filter();
    node.render(*this);
    _state = outer;
}

void Painter::clipTo(const Rect& rect) {
    const Rect clip = _state.matrix.boundsOf(rect);
    _state.clip = _state.clip ? _state.clip->intersection(clip) : clip;
}

std::optional<Rect> Painter::visibleArea() const {
    const std::optional<Rect> shown = shownArea();
    const Matrix& matrix = _state.matrix;
    // Only an upright matrix turns the rectangle around a tile into the one around its corners, which is what the
    // target weighs.
    if (!shown || matrix.b != 0 || matrix.c != 0 || matrix.determinant() == 0)
        return std::nullopt;
    // The room covers the rounding of corners into the target's single precision.
    return matrix.inverted().boundsOf(shown->inflated(1));
}

std::vector<Caption> captionsOf(Node& node, const Matrix& matrix) {
    CaptionCollector collector;
    collector.paint(node, matrix);
    return std::move(collector.captions);
}

} // namespace platform
