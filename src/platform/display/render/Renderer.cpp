#include "platform/display/render/Renderer.h"

#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/QuadProgram.h"
#include "platform/display/render/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {
namespace {

constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};

/// OpenGL takes offsets into its buffers in the guise of pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(QuadProgram::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

/// The factors for the new and the old pixel, both premultiplied.
std::pair<GLenum, GLenum> blendFactorsOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add:
        return {GL_ONE, GL_ONE};
    case BlendMode::Multiply:
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    default:
        return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void applyBlendMode(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    const auto [source, destination] = blendFactorsOf(mode);
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
}

void applyScissor(const Rect& pixels) {
    const auto nearest = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(nearest(pixels.x), nearest(pixels.y), nearest(pixels.right()) - nearest(pixels.x),
              nearest(pixels.bottom()) - nearest(pixels.y));
}

void clearTo(Color color) {
    constexpr float FULL = 255;
    glClearColor(static_cast<float>(redOf(color)) / FULL, static_cast<float>(greenOf(color)) / FULL,
                 static_cast<float>(blueOf(color)) / FULL, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Matrix stretching(const Rect& area, PixelSize size) {
    return Matrix::translation(-area.x, -area.y)
        .then(Matrix::scaling(size.width / area.width, size.height / area.height));
}

/// A window's first row is its lowest, and the frame is kept that way up so that showing it is a plain copy.
Matrix upsideDown(PixelSize size) {
    return Matrix::scaling(1, -1).then(Matrix::translation(0, size.height));
}

Matrix pixelsToClipSpace(PixelSize size) {
    return Matrix::scaling(2.0 / size.width, 2.0 / size.height).then(Matrix::translation(-1, -1));
}

/// What the driver compiles anew for: the program, the blending, the sampling, and whether the texture's sides are
/// powers of two. Software drivers take tens of milliseconds for each, the first time it is drawn.
struct PreparedState {
    bool textured;
    BlendMode blendMode;
    Smoothing smoothing;
    bool colorMatrix;
    bool powerOfTwo;
};

/// The states that the screens draw with, the most common first. Each costs the driver some memory for its code.
constexpr PreparedState PREPARED_STATES[] = {
    {true, BlendMode::Normal, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Bilinear, false, true},
    {false, BlendMode::Normal, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Trilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Trilinear, false, true},
    {true, BlendMode::None, Smoothing::Bilinear, false, false},
    {true, BlendMode::Normal, Smoothing::Bilinear, true, false},
};

/// One pixel's worth of drawing in the given state.
DrawList drawingIn(const PreparedState& prepared) {
    const int side = prepared.powerOfTwo ? 2 : 3;
    DrawState state;
    if (prepared.textured)
        state.surface = std::make_shared<Surface>(Bitmap(side, side, WHITE));
    state.blendMode = prepared.blendMode;
    state.smoothing = prepared.smoothing;
    if (prepared.colorMatrix)
        state.colorMatrix = ColorMatrix::saturation(0);
    const Pixel tint = premultiplied(WHITE, 1);
    DrawList list;
    list.reset({0, 0, 1, 1});
    list.add({Vertex{0, 0, 0, 0, tint}, {1, 0, 1, 0, tint}, {0, 1, 0, 1, tint}, {1, 1, 1, 1, tint}}, state);
    return list;
}

} // namespace

Renderer::Renderer() : _context(std::make_shared<GpuContext>()) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeAttribute(QuadProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(QuadProgram::TEX_COORDS, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(QuadProgram::TINT, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

bool Renderer::drawFrame(const DrawList& list, PixelSize resolution, Color background) {
    const bool isResized = !_frame || _frame->size() != resolution;
    const bool isWhole = isResized || std::exchange(_isStale, false) || background != _shownBackground;
    const auto changed = isWhole ? list.area() : list.differenceFrom(_shownList);
    if (!changed)
        return false;

    if (isResized)
        _frame = std::make_unique<GpuTexture>(_context, resolution);
    _shownList = list;
    _shownBackground = background;
    _drawCalls = 0;
    ++_framesDrawn;
    prepareSurfaces(list);

    const Matrix toPixels = stretching(list.area(), resolution).then(upsideDown(resolution));
    const Pass pass{list, *_frame, toPixels,
                    toPixels.boundsOf(*changed).inflated(1).intersection(Rect::of(resolution))};
    _uncopied = _uncopied && !isResized ? _uncopied->united(pass.scissor) : pass.scissor;
    _frame->bindAsTarget();
    applyScissor(pass.scissor);
    clearTo(background);
    draw(pass);
    return true;
}

void Renderer::copyFrameToWindow(PixelSize windowSize, bool holdsLastCopy) {
    const Rect whole = Rect::of(_frame->size());
    const Rect copied = holdsLastCopy ? _uncopied.value_or(Rect{}).intersection(whole) : whole;
    _uncopied.reset();
    const int left = (windowSize.width - _frame->size().width) / 2;
    const int bottom = (windowSize.height - _frame->size().height) / 2;
    _frame->bindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (!holdsLastCopy && windowSize != _frame->size())
        clearTo(BLACK);
    const auto x0 = static_cast<GLint>(std::floor(copied.x));
    const auto y0 = static_cast<GLint>(std::floor(copied.y));
    const auto x1 = static_cast<GLint>(std::ceil(copied.right()));
    const auto y1 = static_cast<GLint>(std::ceil(copied.bottom()));
    if (x1 > x0 && y1 > y0)
        glBlitFramebuffer(x0, y0, x1, y1, left + x0, bottom + y0, left + x1, bottom + y1, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
}

Bitmap Renderer::readFrame() {
    const Bitmap stored = _frame->read();
    Bitmap upright(stored.width(), stored.height());
    for (int y = 0; y < stored.height(); ++y)
        upright.copyPixels(stored.cropped(0, y, stored.width(), 1), 0, stored.height() - 1 - y);
    for (Pixel& pixel : upright.pixels())
        pixel |= premultiplied(BLACK, 1);
    return upright;
}

bool Renderer::prepareNextState() {
    if (_preparedStates == std::size(PREPARED_STATES))
        return false;
    if (!_scratch)
        _scratch = std::make_unique<GpuTexture>(_context, PixelSize{1, 1});
    const DrawList drawing = drawingIn(PREPARED_STATES[_preparedStates++]);
    prepareSurfaces(drawing);
    draw({drawing, *_scratch, stretching(drawing.area(), _scratch->size()), Rect::of(_scratch->size())});
    return _preparedStates < std::size(PREPARED_STATES);
}

void Renderer::prepareSurfaces(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.state.surface)
            prepare(*batch.state.surface);
    }
}

void Renderer::prepare(Surface& surface) {
    if (!surface._gpuTexture)
        surface._gpuTexture = std::make_unique<GpuTexture>(_context, surface.size(), surface.takeSource());
    for (const DrawList& drawing : std::exchange(surface._pendingDrawings, {})) {
        prepareSurfaces(drawing);
        draw({drawing, *surface._gpuTexture, stretching(drawing.area(), surface.size()), Rect::of(surface.size())});
    }
}

void Renderer::draw(const Pass& pass) {
    pass.target.bindAsTarget();
    glViewport(0, 0, pass.target.size().width, pass.target.size().height);
    uploadQuads(pass.list.quads());
    for (const DrawList::Batch& batch : pass.list.batches())
        drawBatch(pass, batch);
}

void Renderer::drawBatch(const Pass& pass, const DrawList::Batch& batch) {
    const DrawState& state = batch.state;
    const Rect scissor = state.clip ? pass.scissor.intersection(pass.toPixels.boundsOf(*state.clip)) : pass.scissor;
    // A batch wholly outside the pixels being repainted would only cost its draw call.
    if (scissor.isEmpty() || !scissor.intersects(pass.toPixels.boundsOf(batch.bounds).inflated(1)))
        return;

    const QuadProgram& program = programFor(state);
    program.use(pass.toPixels.then(pixelsToClipSpace(pass.target.size())));
    if (state.colorMatrix)
        program.setColorMatrix(*state.colorMatrix);
    if (state.surface)
        state.surface->_gpuTexture->bindAsSource(state.smoothing);
    applyBlendMode(state.blendMode);
    applyScissor(scissor);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstQuad * sizeof QUAD_INDICES));
    ++_drawCalls;
}

void Renderer::uploadQuads(const std::vector<QuadVertices>& quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertices)), quads.data(),
                 GL_STREAM_DRAW);
    if (quads.size() <= _indexedQuads)
        return;

    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

const QuadProgram& Renderer::programFor(const DrawState& state) {
    const QuadProgram::Features features{state.surface != nullptr, state.colorMatrix.has_value()};
    auto& program = _programs[(features.textured ? 1U : 0U) + (features.colorMatrix ? 2U : 0U)];
    if (!program)
        program = std::make_unique<QuadProgram>(features);
    return *program;
}

} // namespace platform
