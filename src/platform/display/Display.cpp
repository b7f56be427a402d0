/*
 * Owns the one screen of the process: two stages that are sized together, the touch router and the
 * list that a frame is recorded into. The first call to screen() creates it and subscribes it to
 * the Loop, from which broadcastFrame passes frames on to the stages. record paints both trees
 * into the list.
 */
#include "platform/display/Display.h"

#include "platform/ProcessState.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/render/ListPainter.h"
#include "platform/time/Clocks.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

void broadcastFrame(double seconds) {
    // Stopping holds back only the game's stage; the overlay still gets its frames.
    if (Display::running())
        Display::stage().broadcastFrame(seconds);
    Display::overlay().broadcastFrame(seconds);
}

struct Screen {
    Screen() { Loop::enterFrame().add(&broadcastFrame); }

    Ref<Stage> stage = make<Stage>(Display::DEFAULT_SIZE);
    Ref<Stage> overlay = make<Stage>(Display::DEFAULT_SIZE);
    TouchRouter touches;
    DrawList frame;
    Color background = BLACK;
    bool running = true;
};

Screen& screen() {
    static ProcessWide<Screen> instance;
    return *instance;
}

// What was shown goes down first when the process state is restored, while all that it uses still stands, so that
// none of it acts later.
const bool takenDown = (ProcessState::beforeRestore([] {
                            screen().stage->destroy();
                            screen().overlay->destroy();
                        }),
                        true);

} // namespace

Stage& Display::stage() {
    return *screen().stage;
}

Stage& Display::overlay() {
    return *screen().overlay;
}

TouchRouter& Display::touches() {
    return screen().touches;
}

PixelSize Display::size() {
    // setSize gives both stages the same size, so the first can answer for both.
    return stage().stageSize();
}

void Display::setSize(PixelSize size) {
    stage().setStageSize(size);
    overlay().setStageSize(size);
}

Color Display::background() {
    return screen().background;
}

void Display::setBackground(Color color) {
    screen().background = color;
}

bool Display::running() {
    return screen().running;
}

void Display::setRunning(bool running) {
    screen().running = running;
    // The flag holds back the frames; the clock has to be stopped separately.
    setDisplayClockRunning(running);
}

const DrawList& Display::record() {
    DrawList& frame = screen().frame;
    frame.reset(Rect::of(size()));
    ListPainter painter(frame);
    // The overlay is painted second and so lies on top.
    for (Stage* root : {&stage(), &overlay()}) {
        if (root->visible())
            painter.paint(*root);
    }
    return frame;
}

} // namespace platform
