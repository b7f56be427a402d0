/*
 * Builds the shader program for one mix of features and feeds it its uniforms. The features become
 * defines ahead of a shared source, so that code for an unused one is not even compiled. Colours
 * go through premultiplied, apart from the steps around the colour matrix. A program has to be
 * made current with use before setColorMatrix, because uniforms go to the current program.
 */
#include "platform/display/render/QuadProgram.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The tint's bytes arrive blue first, and the swizzle puts them in the order that the textures
// have.
constexpr const char* VERTEX_SHADER = R"(
uniform vec4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 blueFirstTint;
out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = texCoords;
    tint = blueFirstTint.bgra;
}
)";

// The matrix is meant for straight colours, so alpha is divided out and multiplied in again: red
// 0.25 at alpha 0.5 is weighed as 0.5. The lower bound on alpha avoids a division by zero at
// transparent pixels.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
uniform mat4 colorWeights;
uniform vec4 colorOffsets;
in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    color = tint;
#ifdef TEXTURED
    color *= texture(picture, uv);
#endif
#ifdef COLOR_MATRIX
    vec4 straight = vec4(color.rgb / max(color.a, 0.0001), color.a);
    straight = clamp(colorWeights * straight + colorOffsets, 0.0, 1.0);
    color = vec4(straight.rgb * straight.a, straight.a);
#endif
}
)";

std::string preambleFor(QuadProgram::Features features) {
    return std::string("#version 300 es\n") + (features.textured ? "#define TEXTURED\n" : "") +
           (features.colorMatrix ? "#define COLOR_MATRIX\n" : "");
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
}

// A shader that did not compile makes linking fail as well, so this one check covers both.
void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return;
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // Deleted here because the constructor is about to throw, and then the destructor does not
    // run.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
}

} // namespace

QuadProgram::QuadProgram(Features features) : _program(glCreateProgram()) {
    attachShader(_program, GL_VERTEX_SHADER, preambleFor(features) + VERTEX_SHADER);
    attachShader(_program, GL_FRAGMENT_SHADER, preambleFor(features) + FRAGMENT_SHADER);
    link(_program);
    _projection = glGetUniformLocation(_program, "projection");
    _colorWeights = glGetUniformLocation(_program, "colorWeights");
    _colorOffsets = glGetUniformLocation(_program, "colorOffsets");
}

QuadProgram::~QuadProgram() {
    glDeleteProgram(_program);
}

void QuadProgram::use(const Matrix& projection) const {
    glUseProgram(_program);
    glUniform4f(_projection, static_cast<float>(projection.a), static_cast<float>(projection.d),
                static_cast<float>(projection.tx), static_cast<float>(projection.ty));
}

void QuadProgram::setColorMatrix(const ColorMatrix& matrix) const {
    constexpr int ROWS = ColorMatrix::ROWS;
    std::array<float, ROWS * ROWS> weights{};
    auto weight = weights.begin();
    // OpenGL expects the weights column by column, hence the column in the outer loop. The column
    // after the square part holds the offsets.
    for (int column = 0; column < ROWS; ++column) {
        for (int row = 0; row < ROWS; ++row)
            *weight++ = matrix.at(row, column);
    }
    glUniformMatrix4fv(_colorWeights, 1, GL_FALSE, weights.data());
    glUniform4f(_colorOffsets, matrix.at(0, ROWS), matrix.at(1, ROWS), matrix.at(2, ROWS), matrix.at(3, ROWS));
}

} // namespace platform
