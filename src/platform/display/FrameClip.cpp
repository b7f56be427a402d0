/*
 * Plays textures as an image that changes with time. The playhead counts in frames, with
 * fractions, and moveTo sets it together with the texture, so the two stay in step.
 */
#include "platform/display/FrameClip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Sums of frame times fall a hair short of the whole frames they stand for.
constexpr double EPSILON = 1e-9;

} // namespace

// The base takes the first frame before _frames moves the vector away.
FrameClip::FrameClip(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps) {}

void FrameClip::stop() {
    pause();
    moveTo(0);
}

int FrameClip::currentFrame() const {
    // A playhead resting at the end still shows the last frame.
    return std::max(0, std::min(static_cast<int>(_playhead + EPSILON), numFrames() - 1));
}

void FrameClip::setCurrentFrame(int frame) {
    moveTo(std::clamp(frame, 0, numFrames()));
}

void FrameClip::advanceTime(double seconds) {
    if (!_playing)
        return;
    const double playhead = _playhead + seconds * _fps;
    const double length = numFrames();
    if (playhead + EPSILON < length) {
        moveTo(playhead);
        return;
    }
    _playing = _loop && !_frames.empty();
    // A loop keeps the surplus: 10.4 in a clip of 10 frames goes on at 0.4.
    moveTo(_playing ? std::fmod(playhead + EPSILON, length) : length);
    dispatchEvent(COMPLETE);
}

void FrameClip::moveTo(double playhead) {
    _playhead = playhead;
    if (!_frames.empty())
        setTexture(_frames[static_cast<std::size_t>(currentFrame())]);
}

void FrameClip::tearDown() {
    _frames.clear();
    Image::tearDown();
}

} // namespace platform
