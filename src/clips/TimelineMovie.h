// An animation as the converter reads it, whatever it was authored in.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Bitmap.h"

namespace clips {

/// Something on a movie's stage. Its address is its identity, and stays the same while it stays on the stage.
class TimelineObject {
public:
    enum class Kind { Shape, Bitmap, Movie, Container };

    virtual ~TimelineObject() = default;

    virtual Kind kind() const = 0;
    virtual std::string name() const = 0;
    virtual Matrix matrix() const { return {}; }
    virtual double alpha() const { return 1; }

    /// In the object's own coordinates.
    virtual Rect bounds() const { return {}; }
    /// As it is displayed.
    virtual double width() const { return matrix().boundsOf(bounds()).width; }
    virtual double height() const { return matrix().boundsOf(bounds()).height; }
    virtual void draw(Bitmap&, Point /*translation*/) const {}

    /// Of a container, or of the frame that a movie shows; bottom first.
    virtual std::vector<TimelineObject*> children() { return {}; }

    bool isPicture() const { return kind() == Kind::Shape || kind() == Kind::Bitmap; }
};

class TimelineMovie : public TimelineObject {
public:
    Kind kind() const final { return Kind::Movie; }

    virtual int totalFrames() const = 0;
    /// From 1.
    virtual void showFrame(int frame) = 0;
};

} // namespace clips
