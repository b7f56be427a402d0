// Four corners with a colour each, and perhaps a texture: the one shape that everything on screen is made of.
#pragma once

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "platform/display/RenderModes.h"
#include "platform/events/Object.h"

#include <array>

namespace platform {

class Texture;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct Tile {
    struct Vertex {
        Point position{};
        /// Fractions of the texture, or of the region.
        Point texCoords{};
        Color color = WHITE;
        double alpha = 1;
    };

    Tile() = default;
    /// Shows the whole texture over the rectangle.
    explicit Tile(const Rect& rect, Ref<Texture> picture = nullptr);

    Vertex& operator[](Corner corner) { return vertices[static_cast<std::size_t>(corner)]; }
    const Vertex& operator[](Corner corner) const { return vertices[static_cast<std::size_t>(corner)]; }

    void setRect(const Rect& rect);
    void setColor(Color color);
    void setAlpha(double alpha);
    /// Moves the corners by the matrix and multiplies their alphas.
    void transform(const Matrix& matrix, double alpha = 1);
    Rect bounds() const;

    std::array<Vertex, 4> vertices{{{{}, {0, 0}}, {{}, {1, 0}}, {{}, {0, 1}}, {{}, {1, 1}}}};
    /// None for plain colour.
    Ref<Texture> texture;
    Smoothing smoothing = Smoothing::Bilinear;
};

} // namespace platform
