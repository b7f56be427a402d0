// A shader program for quads. There is one for each mix of features, because a software renderer pays for every
// instruction at every pixel.
#pragma once

#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"

namespace platform {

class QuadProgram {
public:
    enum Attribute : unsigned { POSITION, TEX_COORDS, TINT };

    struct Features {
        bool textured = false;
        bool colorMatrix = false;
    };

    /// Throws std::runtime_error with the driver's words when it refuses the program.
    explicit QuadProgram(Features features);
    QuadProgram(const QuadProgram&) = delete;
    QuadProgram& operator=(const QuadProgram&) = delete;
    ~QuadProgram();

    /// The projection takes vertices to clip space, and may only scale and move.
    void use(const Matrix& projection) const;
    void setColorMatrix(const ColorMatrix& matrix) const;

private:
    unsigned _program;
    int _projection = -1;
    int _colorWeights = -1;
    int _colorOffsets = -1;
};

} // namespace platform
