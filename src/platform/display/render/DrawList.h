// A finished picture as flat data: quads in target coordinates, grouped into batches that each take one draw call.
// It needs no GPU, and keeps the pixels it refers to alive, so it can be drawn long after it was recorded.
#pragma once

#include "platform/display/Color.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"
#include "platform/display/RenderModes.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Surface;

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Pixel tint = 0;

    bool operator==(const Vertex&) const = default;
};

/// Top left, top right, bottom left, bottom right.
using QuadVertices = std::array<Vertex, 4>;

/// What the quads of one batch have in common.
struct DrawState {
    /// None for plain colour.
    std::shared_ptr<Surface> surface{};
    BlendMode blendMode = BlendMode::Normal;
    Smoothing smoothing = Smoothing::Bilinear;
    std::optional<Rect> clip{};
    std::optional<ColorMatrix> colorMatrix{};

    bool operator==(const DrawState&) const = default;
};

class DrawList {
public:
    struct Batch {
        DrawState state;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// Around the visible parts of its quads.
        Rect bounds{};
    };

    /// Empties the list, keeping its memory, for a picture that covers this area.
    void reset(const Rect& area);
    /// A quad that lies outside the area or its clip rectangle is left out, and so is all that came before a quad that
    /// hides the whole area.
    void add(const QuadVertices& quad, const DrawState& state);

    const Rect& area() const { return _area; }
    const std::vector<QuadVertices>& quads() const { return _quads; }
    const std::vector<Batch>& batches() const { return _batches; }

    /// A rectangle outside which this picture and the other are the same; nothing when they are the same all over.
    std::optional<Rect> differenceFrom(const DrawList& other) const;
    /// True when both have the same quads in the same states, and no corner is `distance` or more away from where the
    /// other has it, across or down: a movement too small to be seen.
    bool movedLessThan(const DrawList& other, double distance) const;

private:
    bool sameQuad(std::size_t index, const DrawList& other, std::size_t otherIndex) const;
    void widenByQuad(std::optional<Rect>& region, std::size_t index) const;

    Rect _area;
    std::vector<QuadVertices> _quads;
    std::vector<std::size_t> _batchOfQuad;
    std::vector<Batch> _batches;
};

} // namespace platform
