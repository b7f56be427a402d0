#include "tools/bench/Floor.h"

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/Window.h"
#include "platform/time/WallClock.h"
#include "tools/bench/Frames.h"
#include "tools/bench/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

using namespace platform;

constexpr int FRAMES = 240;

Floor measureHere(PixelSize size) {
    Floor floor;
    const double start = WallClock::realUptime();
    Window window({"floor", size, true});
    Display::stage().addChild(make<Quad>(size.width, size.height, Color{0x336699}));
    window.draw();
    floor.firstFrame = WallClock::realUptime() - start;

    Frames frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double before = WallClock::realUptime();
        window.repaintAll();
        window.draw();
        frames.add(WallClock::realUptime() - before);
    }
    floor.frame = frames.median();
    floor.peakResidentKb = peakResidentKb();
    return floor;
}

} // namespace

Floor measureFloor(PixelSize size) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot open a pipe for the floor");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const Floor floor = measureHere(size);
        const bool written = write(pipeEnds[1], &floor, sizeof floor) == sizeof floor;
        std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(pipeEnds[1]);
    Floor floor;
    const bool read = child > 0 && ::read(pipeEnds[0], &floor, sizeof floor) == sizeof floor;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (!read || status != 0)
        throw std::runtime_error("the floor's window could not be measured");
    return floor;
}

} // namespace bench
