// The motion of a scroll container along one axis: dragged, thrown, gliding to a place, or springing back from an edge.
#pragma once

#include <optional>

namespace platform {

class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    /// Where the current glide ends, or the position.
    double destination() const { return _glide ? _glide->to : _position; }
    bool canScroll() const { return _maximum > 0; }
    bool isGliding() const { return _glide.has_value(); }

    void setMaximum(double maximum);
    /// An elastic axis can be dragged past its ends.
    void setElastic(bool elastic) { _elastic = elastic; }

    /// These keep within the range.
    void jumpTo(double position);
    void glideTo(double position, double seconds);

    /// Stops the motion under a finger.
    void hold() { _glide.reset(); }
    /// Follows a finger that has pulled the content to `position`.
    void dragTo(double position);
    /// Lets go at a speed in pixels a second.
    void release(double velocity);

    void advance(double seconds);

private:
    struct Glide {
        double from = 0;
        double to = 0;
        double duration = 0;
        double elapsed = 0;
    };

    double clamped(double position) const;

    double _position = 0;
    double _maximum = 0;
    bool _elastic = true;
    std::optional<Glide> _glide;
};

} // namespace platform
