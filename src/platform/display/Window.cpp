#include "platform/display/Window.h"

#include "platform/device/KeyCode.h"
#include "platform/display/Display.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/render/BackBuffer.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* OFFSCREEN_DRIVER = "offscreen";

constexpr std::pair<SDL_Keycode, int> KEY_CODES[] = {
    {SDLK_BACKSPACE, KeyCode::BACKSPACE}, {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},      {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},           {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_RIGHT, KeyCode::RIGHT},         {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_ESCAPE, KeyCode::BACK},         {SDLK_AC_BACK, KeyCode::BACK},
};

template <class T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
            // Nobody might look at the events, and Ctrl-C would then do nothing.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Through EGL a window can be asked to keep its picture between frames; through GLX it cannot.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("There is no screen to open a window on");
        // Left to itself, SDL falls back on the offscreen driver, and the game would run unseen.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == OFFSCREEN_DRIVER) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no screen to open a window on.");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SdlPtr<SDL_Window> openWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const auto create = [&options] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.size.width, options.size.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* window = create();
    if (!window) {
        // A desktop without EGL still has GLX, at the price of copying whole frames.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        window = create();
    }
    if (!window)
        fail("The window could not be opened");
    return {window, &SDL_DestroyWindow};
}

/// Once loaded, the graphics driver stays for the process's life. Closing a window unloads it, only for the next window
/// to load it again; and the leak checker of the test builds reads the thread storage of every library that ever had
/// some, which a library that has gone leaves behind as garbage.
void keepGraphicsDriver() {
    std::vector<std::string> withThreadStorage;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            if (library->dlpi_tls_modid != 0 && library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &withThreadStorage);
    // Loaded already, each is only marked to stay; the handle is never closed.
    for (const std::string& name : withThreadStorage)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

SdlPtr<void> openContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        fail("The game needs OpenGL ES 3, which the graphics driver does not offer");
    keepGraphicsDriver();
    // Frames are paced by the main loop, which waiting for the screen as well would only hold up.
    SDL_GL_SetSwapInterval(0);
    return {context, &SDL_GL_DeleteContext};
}

/// The largest size with the Display's proportions that fits.
PixelSize letterboxed(PixelSize room) {
    const Rect stage = Rect::of(Display::size());
    const double scale = std::min(room.width / stage.width, room.height / stage.height);
    const auto pixels = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {pixels(stage.width), pixels(stage.height)};
}

} // namespace

/// The members are in the order in which they need each other.
struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.offscreen), window(openWindow(options)), context(openContext(window.get())),
          keepsPicture(keepBackBuffer()) {}

    PixelSize sizeInPixels() const {
        PixelSize size;
        SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
        return size;
    }

    PixelSize sizeOnDesktop() const {
        PixelSize size;
        SDL_GetWindowSize(window.get(), &size.width, &size.height);
        return size;
    }

    /// True when the Display has changed by less than a pixel of the window since its last frame, and is still
    /// changing: such a frame would show nothing new, and the next ones may. Once it stands still, it is shown as it
    /// is.
    bool isTooSmallAChange(const DrawList& list, PixelSize picture) {
        const bool isMoving = list.differenceFrom(lastRecorded).has_value();
        lastRecorded = list;
        return isMoving && Display::background() == shownBackground &&
               list.movedLessThan(renderer.shownList(), list.area().width / picture.width);
    }

    /// From the window's coordinates, in the desktop's units, to the stage's.
    Point toStage(double x, double y) const {
        const PixelSize room = sizeOnDesktop();
        const Rect picture = Rect::of(letterboxed(room));
        const Point inPicture = Point{x, y} - (Rect::of(room).center() - picture.center());
        return inPicture * (Display::size().width / picture.width);
    }

    VideoSystem video;
    SdlPtr<SDL_Window> window;
    SdlPtr<void> context;
    /// The window's back buffer still holds the last frame after a swap.
    bool keepsPicture;
    Renderer renderer;
    /// What the Display looked like when `draw` last weighed a change, shown or not, and the ground it was last shown
    /// on.
    DrawList lastRecorded;
    Color shownBackground = BLACK;
    SdlPtr<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), &SDL_FreeCursor};
};

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>(options)) {
    // Only the density is taken from the window, whose size a tiling desktop may have chosen.
    const double density = 1.0 * _native->sizeInPixels().width / _native->sizeOnDesktop().width;
    Display::setSize({static_cast<int>(std::lround(options.size.width * density)),
                      static_cast<int>(std::lround(options.size.height * density))});
}

Window::~Window() = default;

void Window::setIcon(const Bitmap& icon) {
    const int pitch = icon.width() * static_cast<int>(sizeof(Pixel));
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels().data()),
                                                                         icon.width(), icon.height(), 32, pitch,
                                                                         SDL_PIXELFORMAT_ARGB8888),
                                      &SDL_FreeSurface);
    SDL_SetWindowIcon(_native->window.get(), surface.get());
}

bool Window::draw() {
    const PixelSize room = _native->sizeInPixels();
    const PixelSize picture = letterboxed(room);
    const DrawList& list = Display::record();
    const bool isExposed = std::exchange(_isExposed, false);
    const bool isForced = std::exchange(_isRepaintingAll, false) || isExposed;
    if (!isForced && _native->isTooSmallAChange(list, picture))
        return false;
    const bool changed = _native->renderer.drawFrame(list, picture, Display::background());
    _native->shownBackground = Display::background();
    if (!isExposed && !changed)
        return false;
    _native->renderer.copyFrameToWindow(room, _native->keepsPicture && !isExposed);
    SDL_GL_SwapWindow(_native->window.get());
    return true;
}

void Window::repaintAll() {
    _isRepaintingAll = true;
    _native->renderer.repaintAll();
}

bool Window::prepareAhead() {
    return _native->renderer.prepareNextState();
}

Bitmap Window::screenshot() {
    if (_native->renderer.drawFrame(Display::record(), Display::size(), Display::background()))
        _isExposed = true;
    return _native->renderer.readFrame();
}

DisplayCounters Window::counters() const {
    return {_native->renderer.drawCalls(), _native->renderer.framesDrawn(), Node::liveCount(), Surface::totalBytes()};
}

void Window::pumpEvents(double timeout) {
    // Rounded up, or the last fraction of a millisecond before each frame would be spent spinning.
    if (const int milliseconds = static_cast<int>(std::ceil(timeout * 1000)); milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
    updateCursor();
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return closeRequested.dispatch();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event);
    case SDL_KEYDOWN:
        return handleKey(event);
    case SDL_TEXTINPUT:
        return textTyped.dispatch(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return handleFinger(event);
    default:
        return;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setMinimized(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _isExposed = true;
        return;
    default:
        return;
    }
}

void Window::setMinimized(bool isMinimized) {
    _isExposed = true;
    if (std::exchange(_isMinimized, isMinimized) != isMinimized)
        (isMinimized ? minimized : restored).dispatch();
}

void Window::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
        const SdlPtr<void> pasted(SDL_GetClipboardText(), &SDL_free);
        if (pasted)
            textTyped.dispatch(static_cast<const char*>(pasted.get()));
        return;
    }
    for (const auto& [symbol, code] : KEY_CODES) {
        // Holding Escape must not back out of one screen after another.
        if (symbol == key.sym && !(code == KeyCode::BACK && event.key.repeat != 0))
            keyPressed.dispatch(code);
    }
}

void Window::handleMouse(const SDL_Event& event) const {
    TouchRouter& touches = Display::touches();
    if (event.type == SDL_MOUSEMOTION)
        touches.move(_native->toStage(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        touches.turnWheel(_native->toStage(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY});
    else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN)
        touches.press(_native->toStage(event.button.x, event.button.y));
    else if (event.button.button == SDL_BUTTON_LEFT)
        touches.release(_native->toStage(event.button.x, event.button.y));
}

void Window::handleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a touchpad move the mouse, and are reported as that.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Rect room = Rect::of(_native->sizeOnDesktop());
    const Point position = _native->toStage(finger.x * room.width, finger.y * room.height);
    const int id = TouchRouter::MOUSE + 1 + static_cast<std::uint16_t>(finger.fingerId);
    if (event.type == SDL_FINGERDOWN)
        Display::touches().press(position, id);
    else if (event.type == SDL_FINGERUP)
        Display::touches().release(position, id);
    else
        Display::touches().move(position, id);
}

void Window::updateCursor() {
    const bool wantsHand = Display::touches().wantsHandCursor();
    if (std::exchange(_showsHand, wantsHand) != wantsHand)
        SDL_SetCursor(wantsHand ? _native->hand.get() : SDL_GetDefaultCursor());
}

} // namespace platform
