#include "platform/display/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Rect visibleBoundsOf(const QuadVertices& quad, const DrawState& state) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    const Rect bounds = Rect::between({left, top}, {right, bottom});
    return state.clip ? bounds.intersection(*state.clip) : bounds;
}

/// True when the quad replaces every pixel of the area, so that nothing drawn before it can show: it covers the area
/// as an upright rectangle, and writes its own colour whatever lies beneath.
bool hidesAll(const QuadVertices& quad, const DrawState& state, const Rect& visible, const Rect& area) {
    const bool isUpright =
        quad[0].x == quad[2].x && quad[1].x == quad[3].x && quad[0].y == quad[1].y && quad[2].y == quad[3].y;
    const bool covers = visible.x <= area.x && visible.y <= area.y && visible.right() >= area.right() &&
                        visible.bottom() >= area.bottom();
    if (!isUpright || !covers)
        return false;
    if (state.blendMode == BlendMode::None)
        return true;
    // Blended, only plain colour is known to be opaque.
    return state.blendMode == BlendMode::Normal && !state.surface && !state.colorMatrix &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return alphaOf(corner.tint) == 0xFF; });
}

} // namespace

void DrawList::reset(const Rect& area) {
    _area = area;
    _quads.clear();
    _batchOfQuad.clear();
    _batches.clear();
}

void DrawList::add(const QuadVertices& quad, const DrawState& state) {
    const Rect bounds = visibleBoundsOf(quad, state);
    if (!bounds.intersects(_area))
        return;
    // A screen over another one often starts with a ground of its own, under which the one below would be painted
    // for nothing.
    if (hidesAll(quad, state, bounds, _area)) {
        _quads.clear();
        _batchOfQuad.clear();
        _batches.clear();
    }
    if (_batches.empty() || _batches.back().state != state)
        _batches.push_back({state, _quads.size(), 0, bounds});
    Batch& batch = _batches.back();
    ++batch.quadCount;
    batch.bounds = batch.bounds.united(bounds);
    _quads.push_back(quad);
    _batchOfQuad.push_back(_batches.size() - 1);
}

std::optional<Rect> DrawList::differenceFrom(const DrawList& other) const {
    if (_area != other._area)
        return _area;

    // A common end is set aside first, so that a quad that came or went does not put all later ones out of step.
    std::size_t end = _quads.size();
    std::size_t otherEnd = other._quads.size();
    for (; end > 0 && otherEnd > 0 && sameQuad(end - 1, other, otherEnd - 1); --end)
        --otherEnd;

    std::optional<Rect> region;
    for (std::size_t index = 0; index < std::max(end, otherEnd); ++index) {
        if (index < end && index < otherEnd && sameQuad(index, other, index))
            continue;
        if (index < end)
            widenByQuad(region, index);
        if (index < otherEnd)
            other.widenByQuad(region, index);
    }
    return region;
}

bool DrawList::movedLessThan(const DrawList& other, double distance) const {
    if (_area != other._area || _quads.size() != other._quads.size() || _batches.size() != other._batches.size())
        return false;
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        const Batch& was = other._batches[index];
        if (batch.firstQuad != was.firstQuad || batch.quadCount != was.quadCount || batch.state != was.state)
            return false;
    }
    const auto isNear = [distance](const Vertex& corner, const Vertex& was) {
        return corner.u == was.u && corner.v == was.v && corner.tint == was.tint &&
               std::abs(corner.x - was.x) < distance && std::abs(corner.y - was.y) < distance;
    };
    for (std::size_t index = 0; index < _quads.size(); ++index) {
        if (!std::ranges::equal(_quads[index], other._quads[index], isNear))
            return false;
    }
    return true;
}

bool DrawList::sameQuad(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
    return _quads[index] == other._quads[otherIndex] &&
           _batches[_batchOfQuad[index]].state == other._batches[other._batchOfQuad[otherIndex]].state;
}

void DrawList::widenByQuad(std::optional<Rect>& region, std::size_t index) const {
    const Rect bounds = visibleBoundsOf(_quads[index], _batches[_batchOfQuad[index]].state).intersection(_area);
    region = region ? region->united(bounds) : bounds;
}

} // namespace platform
