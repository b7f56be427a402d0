/*
 * Measures a bare window first, then the real game offscreen, and prints the game's costs, some as
 * ratios to the window's. `run` prepares the options and environment, `measureGame` launches the
 * game, and `Bench` drives it by touches and script commands while filling one set of `Figures`.
 * The phases depend on their order: startup and idle run in real time, then `measureScenes`
 * switches to the simulated clock that `measureGrowth` goes on using. Each phase also leaves the
 * game on the screen where the next begins. A step that fails throws, which ends the run before
 * any figure is printed.
 */
#include "tools/bench/Bench.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/Window.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/GameScreen.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "tools/bench/Floor.h"
#include "tools/bench/Frames.h"
#include "tools/bench/Process.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Game.h"
#include "tools/play/Player.h"
#include "tools/play/ScratchFolder.h"
#include "tools/play/Script.h"
#include "tools/play/StandardCommands.h"
#include "tools/play/Target.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

namespace bench {
namespace {

using namespace platform;
using play::Player;
using play::StepFailure;
using play::Target;

// Simulated seconds that each timed frame moves the game on, however long it really takes to
// paint.
constexpr double FRAME = Loop::FRAME_SECONDS;
/// Two seconds of each scene, and of a booster's opening.
constexpr int SCENE_FRAMES = 120;
/// A new screen is watched for so long after it has come, for the work that it puts off.
constexpr int SETTLING_FRAMES = 30;
// Counted in frames, not seconds, because a change is watched frame by frame.
constexpr int LONGEST_CHANGE_FRAMES = 1200;
constexpr double STARTUP_PATIENCE = 60;
constexpr double IDLE_SECONDS = 3;
// Drawn but not weighed, so that the map's arrival doesn't count as idle cost.
constexpr double STILLING_SECONDS = 3;
constexpr int ROUNDS = 50;
// Memory that fills up once in the early rounds is left out of the growth. This must be one of the
// rounds that are run, or the growth would be divided by zero.
constexpr int FIRST_WEIGHED_ROUND = 5;

/// A player past the first zone, with a full collection for the laboratory and the means to buy boosters.
constexpr const char* ACCOUNT = "account boss=10 cards=300 credit1=900000 credit2=9000";

/// What the figures are divided by, and what they are divided into.
struct Figures {
    // Seconds since the start. Zero means not seen yet, here and in `ready`, and `start` tests for
    // it.
    double firstSplash = 0;
    double ready = 0;
    // Seconds: the median of the slowest scene, not of all frames together.
    double worstMedian = 0;
    int mostDrawCalls = 0;
    double longestChange = 0;
    long peakResidentKb = 0;
    double growthPercent = 0;
    double idlePercent = 0;
};

/// The preloader or the loading cover, if one is up, as a script sees it.
bool curtained() {
    // A native alert is no curtain, even if it hides the middle of the display.
    if (NativeAlert::showing())
        return false;
    const Node* hit = Display::overlay().hitTest(Rect::of(Display::size()).center());
    // A hit on a node without a parent doesn't count, so a bare overlay is not taken for a cover.
    return hit && hit->parent();
}

// A screen may already be in sight beneath the loading cover, so both tests are needed before it
// counts as come.
bool screenShows(const std::string& name) {
    return Target(name).isInSight() && !curtained();
}

Ref<game::GameScreen> gameScreen() {
    return core::UtilsDisplayGpu::findChild<game::GameScreen>(Display::stage(), game::Screens::GAME);
}

// The screen is tested first, since it is null until the duel opens and the rest reads through it.
bool isMyMove() {
    const auto screen = gameScreen();
    return screen && screen->gameDrawn() && screen->touchable() && screen->playerTurn == screen->currentPlayerId() &&
           !screen->playerHand()->cards().empty() && !screen->board()->playing();
}

/// A free cell beside a card on the board, where a placement may capture; a free one otherwise.
int cellToPlay(const game::UIBoard& board) {
    // Stays -1 if the board is full.
    int free = -1;
    for (int cell = 0; cell < 9; ++cell) {
        if (!board.isFreeBox(cell))
            continue;
        // Only the first free cell is kept, as the answer for an empty board.
        free = free < 0 ? cell : free;
        const int row = cell / 3;
        const int column = cell % 3;
        for (const auto& [rowStep, columnStep] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nextRow = row + rowStep;
            const int nextColumn = column + columnStep;
            // Row and column are checked apart, because cells 2 and 3 follow each other in number
            // but don't touch. With a card on cell 4 alone, cell 0 has no neighbour down and cell
            // 1 does, so the answer is 1.
            if (nextRow >= 0 && nextRow < 3 && nextColumn >= 0 && nextColumn < 3 &&
                !board.isFreeBox(nextRow * 3 + nextColumn))
                return cell;
        }
    }
    return free;
}

class Bench {
public:
    // Keeps references only, so the runtime, the player and the commands must outlive the bench.
    Bench(Runtime& runtime, Player& player, const play::CommandTable& commands)
        : _runtime(runtime), _window(runtime.window()), _player(player), _commands(commands) {}

    /// In real time, drawn as the game draws: from the start to the splash and to the connection screen.
    void start(double startTime) {
        while (_figures.ready == 0) {
            if (!_runtime.turn())
                continue;
            _window.draw();
            // Read after drawing, so that the time includes painting the frame that first shows
            // the splash or the screen.
            const double since = WallClock::realUptime() - startTime;
            if (_figures.firstSplash == 0 && Target("preloader").isInSight())
                _figures.firstSplash = since;
            if (screenShows(game::Screens::CONNECTION))
                _figures.ready = since;
            // Without this limit, a game that hangs on its way would keep the loop going for good.
            if (since > STARTUP_PATIENCE)
                throw StepFailure("the connection screen never came");
        }
    }

    /// In real time: the share of a core that the map takes once it has stopped moving.
    void measureIdle() {
        script({ACCOUNT, "tap \"Play\"", "wait-screen MapScreen 60"});
        runRealTime(STILLING_SECONDS);
        // Processor time over real time: 0.15 s of work in 3 s is 5%. The real time is measured
        // again, since the last turn may run past the end.
        const double processorBefore = processorSeconds();
        const double before = WallClock::realUptime();
        runRealTime(IDLE_SECONDS);
        _figures.idlePercent = 100 * (processorSeconds() - processorBefore) / (WallClock::realUptime() - before);
        // The same without drawing tells the frame's logic from its painting.
        const double undrawnBefore = processorSeconds();
        // This second share is only printed for the reader; the figure keeps the one with drawing.
        const double undrawnStart = WallClock::realUptime();
        runRealTime(IDLE_SECONDS, false);
        fmt::print(stderr, "still map: {:.1f}% of a core, {:.1f}% without drawing\n", _figures.idlePercent,
                   100 * (processorSeconds() - undrawnBefore) / (WallClock::realUptime() - undrawnStart));
    }

    /// The rest goes by the simulated clock, in frames that are each painted whole and timed.
    void measureScenes() {
        // Starts from the present, so the game sees no jump in time. Nothing here switches back,
        // so whatever needs real time has to come before.
        WallClock::simulate(WallClock::nowMs());
        measureScene("map");
        change("btnLabo", game::Screens::LABO);
        // The collection is opened first, so that the laboratory is measured with its cards.
        _player.tap(Target("\"Collection\""));
        _player.wait(1);
        measureScene("laboratory");
        change("btnShop", game::Screens::SHOP);
        measureBooster();
        change("btnMap", game::Screens::MAP);
        measureDuel();
    }

    /// Rounds of map, duel, laboratory and shop, by the simulated clock and undrawn, as fast as they go.
    void measureGrowth() {
        long weighed = 0;
        // Counts on from the tour that `measureScenes` has made, so 49 rounds are run here.
        for (int round = 2; round <= ROUNDS; ++round) {
            _player.wait(2);
            closePopups();
            script({"duel", "wait-screen GameScreen", "wait 3"});
            closePopups();
            script({"autoplay"});
            leaveDuel();
            go("btnLabo", game::Screens::LABO);
            script({"tap \"Collection\"", "wait 1"});
            go("btnShop", game::Screens::SHOP);
            script({"tap WhiskoraBtnBuy", "wait 4"});
            go("btnMap", game::Screens::MAP);
            _player.wait(1);
            // Weighed at the end of a round, back on the map, just as the last weighing is. Like
            // is compared with like.
            if (round == FIRST_WEIGHED_ROUND)
                weighed = residentKb();
            if (round % 10 == 0)
                fmt::print(stderr, "round {}: {} KiB resident\n", round, residentKb());
        }
        // From 100000 to 104000 KiB is 4 percent. It comes out negative if memory shrank.
        _figures.growthPercent = 100.0 * static_cast<double>(residentKb() - weighed) / static_cast<double>(weighed);
    }

    // Open to change, because `measureGame` adds the peak memory at the very end.
    Figures& figures() { return _figures; }

private:
    // Goes through the same parser and command table as a written script, so a line means the same
    // in both.
    void script(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            for (const play::Step& step : play::parseScript(line))
                _commands.commandFor(step).run(_player, step);
    }

    // Only a turn that reports a frame is drawn. Without drawing, the game's logic still runs at
    // its usual pace.
    void runRealTime(double seconds, bool drawing = true) {
        const double end = WallClock::realUptime() + seconds;
        while (WallClock::realUptime() < end)
            if (_runtime.turn() && drawing)
                _window.draw();
    }

    /// One frame as the window's loop runs it, painted whole. `extra` is work that came before it, such as a touch.
    double timedFrame(double extra = 0) {
        // The cost is taken from the real clock, even while the game itself goes by the simulated
        // one.
        const double before = WallClock::realUptime();
        Loop::poll();
        Loop::frame(FRAME);
        // Repainting everything keeps a still scene from looking cheap merely because little in it
        // changed.
        _window.repaintAll();
        _window.draw();
        return WallClock::realUptime() - before + extra;
    }

    void measureFrames(const std::string& scene, int count, double firstExtra = 0) {
        Frames frames;
        int mostDrawCalls = 0;
        for (int frame = 0; frame < count; ++frame) {
            // A touch of 5 ms before a frame of 4 ms makes a first frame of 9 ms.
            frames.add(timedFrame(frame == 0 ? firstExtra : 0));
            mostDrawCalls = std::max(mostDrawCalls, _window.counters().drawCalls);
        }
        fmt::print(stderr, "{}: median frame {:.2f} ms, longest {:.2f} ms, {} draw calls at most\n", scene,
                   frames.median() * 1000, frames.longest() * 1000, mostDrawCalls);
        // Across scenes only the worst values stay. The longest frame is printed but enters no
        // figure, since hitches are judged by `watchChange`.
        _figures.worstMedian = std::max(_figures.worstMedian, frames.median());
        _figures.mostDrawCalls = std::max(_figures.mostDrawCalls, mostDrawCalls);
    }

    void measureScene(const std::string& scene) {
        _player.wait(1);
        measureFrames(scene, SCENE_FRAMES);
    }

    /// The time that a lifting finger takes, which the next frame pays for in the window.
    double timedTap(Point spot, Frames& frames) {
        Display::touches().press(spot);
        // The finger rests for three frames, so the button's pressed look is drawn and timed too.
        for (int frame = 0; frame < 3; ++frame)
            frames.add(timedFrame());
        // The caller must hand this time on as the extra of the next frame, or the work of the
        // release would be lost.
        const double before = WallClock::realUptime();
        Display::touches().release(spot);
        return WallClock::realUptime() - before;
    }

    void watchChange(const std::string& screen, Frames& frames, double extra) {
        frames.add(timedFrame(extra));
        // Frames are timed from the release until the screen stands uncovered, so the loading
        // itself counts.
        for (int frame = 0; !screenShows(screen); ++frame) {
            if (frame > LONGEST_CHANGE_FRAMES)
                throw StepFailure(screen + " never came");
            frames.add(timedFrame());
        }
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
            frames.add(timedFrame());
        // The longest frame may also be one of those before the release, which `timedTap` put in
        // the same collection.
        fmt::print(stderr, "to {}: longest frame {:.2f} ms\n", screen, frames.longest() * 1000);
        _figures.longestChange = std::max(_figures.longestChange, frames.longest());
    }

    void change(const std::string& button, const std::string& screen) {
        Frames frames;
        const double release = timedTap(_player.reach(Target(button)), frames);
        watchChange(screen, frames, release);
        // Lets the new screen come to rest untimed before anything else is touched.
        _player.wait(1);
    }

    void measureBooster() {
        // The frames of the press are dropped; the release still counts towards the first frame of
        // the opening.
        Frames ignored;
        const double release = timedTap(_player.reach(Target("WhiskoraBtnBuy")), ignored);
        measureFrames("booster opening", SCENE_FRAMES, release);
        // The rest of the opening goes by untimed before the next button is tapped.
        _player.wait(4);
    }

    /// Into a duel, and a placement beside a card that is already down, where captures happen.
    void measureDuel() {
        _player.wait(2);
        closePopups();
        script({"duel"});
        Frames frames;
        // A command opens the duel, not a touch, so there is no release to add.
        watchChange(game::Screens::GAME, frames, 0);
        _player.wait(3);
        closePopups();
        // If the player moves first, the board is empty and nothing can be captured. That card is
        // simply played, and the next turn is measured instead.
        while (true) {
            if (!_player.waitUntil(isMyMove, 60))
                throw StepFailure("no turn came in the duel");
            // Held through the whole move, because `board` refers into this screen.
            const auto screen = gameScreen();
            const auto& board = *screen->board();
            const int cell = cellToPlay(board);
            const Point from = screen->playerHand()->cards().front()->localToGlobal({0, 0});
            const Point to = board.boxRect(cell).center();
            _player.press(from);
            _player.slideTo(to, 0.4);
            _player.wait(0.2);
            // Looked up before the release, which puts the player's own card down. One card
            // anywhere is enough: on a grid with a card and a free cell, some free cell touches a
            // card, and `cellToPlay` picks such a one.
            const bool isBeside = [&] {
                for (int other = 0; other < 9; ++other)
                    if (!board.isFreeBox(other))
                        return true;
                return false;
            }();
            const double before = WallClock::realUptime();
            // Sent straight to the touches, so that only the work of the release is timed.
            Display::touches().release(to);
            const double release = WallClock::realUptime() - before;
            if (isBeside) {
                measureFrames("board mid-capture", SCENE_FRAMES, release);
                break;
            }
            _player.wait(1);
        }
        // The measured move is over, so the rest of the duel may play itself.
        script({"autoplay"});
        leaveDuel();
    }

    static bool hasPopup() {
        return Target("advertInterstitial").touchPoint() || Target("_popupContainer.btnClose").touchPoint();
    }

    /// What the game proposes on the way, such as an advert or joining friends, is turned down.
    void closePopups() {
        const Target advert("advertInterstitial");
        const Target close("_popupContainer.btnClose");
        // Closing one popup may bring up the next, so it looks again after each, five times at
        // most.
        for (int popup = 0; popup < 5; ++popup) {
            if (advert.touchPoint())
                _player.tap(advert);
            else if (close.touchPoint())
                _player.tap(close);
            else
                return;
            _player.wait(1);
        }
    }

    /// Past the end screen and what it brings up, back to the map.
    void leaveDuel() {
        const Target proceed("\"Continue\"");
        for (int popup = 0; !proceed.touchPoint(); ++popup) {
            // Waits for whichever comes first, the button or a popup that covers it. After six
            // popups, or a minute with neither, the run fails instead of waiting on.
            if (popup > 5 || !_player.waitUntil([&] { return proceed.touchPoint() || hasPopup(); }, 60))
                throw StepFailure("the end of the duel never let the player go on");
            closePopups();
        }
        _player.tap(proceed);
        script({"wait-gone EndGameScreen 30", "wait 2"});
        closePopups();
        // Closing the popups may leave the player on another screen, and the next phase starts
        // from the map.
        if (!screenShows(game::Screens::MAP))
            go("btnMap", game::Screens::MAP);
    }

    /// By a button of the header, turning down what comes on the way.
    void go(const std::string& button, const std::string& screen) {
        _player.tap(Target(button));
        const Target advert("advertInterstitial");
        for (int popup = 0; popup < 5; ++popup) {
            // An advert may come up instead of the screen, so either one ends the wait. Only the
            // advert leads to another pass.
            if (!_player.waitUntil([&] { return screenShows(screen) || advert.touchPoint(); }, 30))
                throw StepFailure(screen + " never came");
            if (screenShows(screen))
                return;
            closePopups();
        }
    }

    Runtime& _runtime;
    Window& _window;
    Player& _player;
    const play::CommandTable& _commands;
    Figures _figures;
};

void print(const char* name, double value) {
    // Figures go to standard output and all other messages to the error stream, so a program can
    // read the figures alone. Three significant digits are kept: 1234 prints as 1.23e+03.
    fmt::print("{} {:.3g}\n", name, value);
}

void printFigures(const Figures& game, const Floor& floor) {
    fmt::print(stderr,
               "floor: first frame {:.1f} ms, frame {:.2f} ms, peak {} KiB; game: splash {:.1f} ms, peak {} KiB\n",
               floor.firstFrame * 1000, floor.frame * 1000, floor.peakResidentKb, game.firstSplash * 1000,
               game.peakResidentKb);
    // Both are in seconds, so the ratio has no unit: a splash after 0.3 s against a first frame of
    // 0.1 s gives 3.
    print("first_frame_ratio", game.firstSplash / floor.firstFrame);
    print("ready_s", game.ready);
    print("frame_ratio", game.worstMedian / floor.frame);
    print("draw_calls", game.mostDrawCalls);
    print("hitch_ms", game.longestChange * 1000);
    print("memory_ratio", static_cast<double>(game.peakResidentKb) / static_cast<double>(floor.peakResidentKb));
    print("growth_percent", game.growthPercent);
    print("idle_percent", game.idlePercent);
}

Figures measureGame(LaunchOptions options) {
    // Taken before the runtime is built, so that building it counts towards the startup.
    const double startTime = WallClock::realUptime();
    const auto runtime = make<Runtime>(std::move(options), Runtime::Screen::Offscreen);
    runtime->window();
    Player player(*runtime);
    // Declared before the launch, which keeps a reference to it, and stopped only after the device
    // has exited.
    play::Game game;
    play::CommandTable commands;
    play::addStandardCommands(commands);
    // The bench's scripts look their commands up in this table, so both sets have to be in it
    // before the first phase.
    game.addCommands(commands);
    runtime->launch([&game](Runtime& launched) { game.start(launched); });

    Bench bench(*runtime, player, commands);
    bench.start(startTime);
    bench.measureIdle();
    bench.measureScenes();
    bench.measureGrowth();
    // Read last, so that the peak covers every phase.
    bench.figures().peakResidentKb = peakResidentKb();
    Device::current().exit();
    game.stop();
    return bench.figures();
}

} // namespace

int run(const LaunchOptions& given) {
    try {
        // Lives until the figures are printed, since the game may keep its data in it.
        const play::ScratchFolder scratch("whiskora-bench");
        LaunchOptions options = given;
        // Options that the caller gave are kept; only gaps are filled, here and for the language.
        if (options.dataDirectory.empty())
            options.dataDirectory = scratch.path() / "data";
        if (options.language.empty())
            options.language = "en-US";
        // The false leaves a variable that is already set as it is. Both are set before the first
        // window is made.
        setenv("WHISKORA_SIGNING_STRING", scratch.path().filename().c_str(), false);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", false);

        // Uses the game's own width and height, so that the ratios compare equal areas. It has to
        // come before the options are moved away.
        const Floor floor = measureFloor({options.width, options.height});
        // Nothing reaches standard output until the game has been measured to the end, so a failed
        // run leaves no half list of figures.
        printFigures(measureGame(std::move(options)), floor);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskora-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace bench
