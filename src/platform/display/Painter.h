// Walks a subtree and keeps track of what each node inherits. Nodes hand it their tiles; a subclass decides what
// becomes of them: a frame, a render texture, a quad batch.
#pragma once

#include "platform/display/Caption.h"
#include "platform/display/Node.h"
#include "platform/display/Tile.h"

#include <vector>

namespace platform {

class Painter {
public:
    /// Paints a node, hidden or not, under its own transformation.
    void paint(Node& node) { paint(node, node.transform()); }
    /// The same with this matrix in place of the node's own, and a further alpha.
    void paint(Node& node, const Matrix& matrix, double alpha = 1);

    // For the node being painted, in its own coordinates:

    virtual void draw(const Tile& tile) = 0;
    /// Says what the tiles in this rectangle spell. A texture's own captions need no such call.
    virtual void label(const Caption&) {}
    /// Holds for the rest of the node, children included.
    void clipTo(const Rect& rect);
    /// Where the node being painted could still show anything, in its own coordinates, with some room to spare; none
    /// when the painter keeps whatever it is given. A node with many tiles may leave out those that lie wholly outside.
    std::optional<Rect> visibleArea() const;

protected:
    struct State {
        Matrix matrix;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        /// In the target's coordinates.
        std::optional<Rect> clip;
        std::optional<ColorMatrix> filter;
    };

    ~Painter() = default;

    const State& state() const { return _state; }
    /// In the target's coordinates: what the painter leaves out anyway beyond it, clip included.
    virtual std::optional<Rect> shownArea() const { return std::nullopt; }

private:
    State _state;
};

/// Every text that the subtree shows, with this matrix applied to the node's own coordinates.
std::vector<Caption> captionsOf(Node& node, const Matrix& matrix = {});

} // namespace platform
