// The root of a display tree. It raises ViewEvent::ENTERED and LEFT for every node that joins or leaves it, and
// `setTouchable(false)` keeps new touches from all of it. The game's two stages are in Display.
#pragma once

#include "platform/display/Container.h"

namespace platform {

class Stage : public Container {
public:
    explicit Stage(PixelSize size) : _size(size) {}

    /// The size of the screen, whatever the stage holds.
    int stageWidth() const { return _size.width; }
    int stageHeight() const { return _size.height; }
    PixelSize stageSize() const { return _size; }
    void setStageSize(PixelSize size) { _size = size; }

    /// Raises NodeEvent::ENTER_FRAME on every node of the tree, parents first.
    void broadcastFrame(double seconds);

private:
    Stage* asStage() override { return this; }
    void collectFrameListeners();

    PixelSize _size;
    std::vector<Ref<Node>> _frameListeners;
};

} // namespace platform
