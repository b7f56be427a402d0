// The window that shows the Display, or its unseen twin for scripts and tests. It hands mouse, wheel and fingers to the
// Display's touch router itself. There is one at a time, and what it has drawn cannot be shown in a later one.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/events/Signal.h"

#include <memory>
#include <string>

union SDL_Event;

namespace platform {

struct WindowOptions {
    std::string title;
    /// In the desktop's units. On a high-density screen the Display gets more pixels than that.
    PixelSize size{960, 640};
    /// Needs no screen, and gives the same pixels.
    bool offscreen = false;
};

struct DisplayCounters {
    /// Of the last frame that was drawn.
    int drawCalls = 0;
    int framesDrawn = 0;
    int liveNodes = 0;
    std::size_t textureBytes = 0;
};

class Window {
public:
    /// Gives the Display the window's size in pixels; later changes of size only letterbox it.
    /// Throws std::runtime_error, with a sentence for the player, when there is no screen or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setIcon(const Bitmap& icon);

    /// Handles the input that has arrived, after waiting up to so many seconds for some.
    void pumpEvents(double timeout = 0);
    /// Shows the Display as it is now. False when that took no work, because nothing has changed that could be seen: a
    /// movement of less than a pixel waits until it has added up to one, or has stopped.
    bool draw();
    /// Makes the next `draw` paint the whole Display, changed or not: what a frame costs at worst.
    void repaintAll();
    /// Spends a moment readying the driver for what later screens draw with. False once nothing is left to do.
    bool prepareAhead();
    /// The Display as it is now, at its own size.
    Bitmap screenshot();
    DisplayCounters counters() const;

    /// With a KeyCode; editing keys repeat while they are held. Keys that have no code are not reported.
    Signal<int> keyPressed;
    /// UTF-8, typed or pasted.
    Signal<std::string> textTyped;
    Signal<> minimized;
    Signal<> restored;
    Signal<> closeRequested;

private:
    struct Native;

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event) const;
    void handleFinger(const SDL_Event& event) const;
    void setMinimized(bool isMinimized);
    void updateCursor();

    std::unique_ptr<Native> _native;
    bool _isMinimized = false;
    /// The window has lost its picture, or never had it.
    bool _isExposed = true;
    bool _isRepaintingAll = false;
    bool _showsHand = false;
};

} // namespace platform
