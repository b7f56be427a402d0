// What is on screen: the game's stage, and above it the overlay for the preloader, the loading cover and dialogs.
// It works without a window, and follows the frames of the Loop by itself.
#pragma once

#include "platform/display/Color.h"
#include "platform/display/Stage.h"

namespace platform {

class DrawList;
class TouchRouter;

class Display {
public:
    static constexpr PixelSize DEFAULT_SIZE{960, 640};

    static Stage& stage();
    /// It gets frames and touches even while the display is stopped. A touch that misses its nodes goes to the stage.
    static Stage& overlay();
    /// Where the window, a script or a test puts touches in.
    static TouchRouter& touches();

    static PixelSize size();
    static void setSize(PixelSize size);
    static Color background();
    static void setBackground(Color color);

    /// A stopped stage stays in sight, but its clock stands still and it gets no frames and no new touches.
    /// It runs at first.
    static bool running();
    static void setRunning(bool running);

    /// Both trees as they are now. The list is reused by the next call.
    static const DrawList& record();
};

} // namespace platform
