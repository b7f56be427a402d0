// A box that sizes itself to the text it holds, as a speech bubble does, within the room that it is given. A check of
// the layout asks it how it set its text: whether the box could have been wider, and how tall it stands for it.
#pragma once

#include "platform/display/Geometry.h"

namespace platform {

class TextField;

class FitsText {
public:
    virtual ~FitsText() = default;

    /// The text that it sizes itself to; null while it holds none.
    virtual const TextField* fittedText() const = 0;
    /// Its box, without what points out of it (a bubble's tail), in its own coordinates.
    virtual Rect fittedBox() const = 0;
    /// The widest that it could set the text, in the text's own coordinates.
    virtual double widestText() const = 0;
};

} // namespace platform
