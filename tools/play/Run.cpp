/*
 * Plays a script against a freshly launched game and judges the result. Run::play fixes the seed
 * and clock, launches the subject, hands the steps to runSteps, then shuts down and reports what
 * the journal collected. runSteps walks an index through the steps: nextStep decides where it
 * goes, and runStep carries out the command. A failure travels as an exception to runSteps, which
 * prints it, saves evidence and ends the script.
 */
#include "tools/play/Run.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Runtime.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "tools/play/CommandTable.h"
#include "tools/play/CrashNote.h"
#include "tools/play/Journal.h"
#include "tools/play/Player.h"
#include "tools/play/Subject.h"
#include "tools/play/Target.h"
#include "tools/play/Tree.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace play {

using namespace platform;

namespace {

/// Every run from an empty data folder starts at noon on 10 March 2026, so that it can be repeated exactly.
constexpr std::int64_t FIRST_START_MS = 1'773'144'000'000;

/// Simulated time goes on from here when the data folder is used again.
std::filesystem::path clockFile() {
    return Folders::data() / "play-clock";
}

// Time continues from the saved value, or from FIRST_START_MS when the file gives no number. With
// 90 seconds away, a first run starts at 1'773'144'000'000 + 90'000 = 1'773'144'090'000 ms.
void startClock(double secondsAway) {
    const auto saved = parseNumber(asText(readFile(clockFile()).valueOr({})));
    WallClock::simulate((saved ? truncateToInt64(*saved) : FIRST_START_MS) + truncateToInt64(secondsAway * 1000));
}

void saveClock() {
    // Real time must not reach this file, or the next startClock would continue from it.
    if (WallClock::simulated()) {
        (void)saveFile(clockFile(), asBytes(std::to_string(WallClock::nowMs())));
    }
}

void saveEvidence(Runtime& runtime, const std::string& scriptName) {
    // The process id keeps runs in parallel apart: script "a/duel.play" in process 412 gives a
    // name ending in "duel-412", to which the suffixes are added.
    const auto name = fmt::format("whiskora-play-{}-{}", std::filesystem::path(scriptName).stem().string(), getpid());
    const std::string stem = std::filesystem::temp_directory_path() / name;
    std::ofstream(stem + ".txt") << wholeTree();
    fmt::print(stderr, "  tree: {}.txt\n", stem);
    if (runtime.window().screenshot().savePng(stem + ".png")) {
        fmt::print(stderr, "  screenshot: {}.png\n", stem);
    }
}

void runStep(Player& player, const CommandTable& commands, const Step& step) {
    // Once the game has exited, only expect-exit still makes sense; any other step fails with the
    // exit code.
    if (const auto code = Device::current().exitCode(); code && step.command != "expect-exit") {
        throw StepFailure(fmt::format("the game has exited with code {}", *code));
    }
    // Set before the command runs, so that problems noted meanwhile are reported under this line.
    player.journal().setLine(step.line);
    commands.commandFor(step).run(player, step);
    // Output left in the buffer would be lost if a later step crashed the game.
    std::fflush(stdout);
}

/// A `repeat` line being played: where its lines start, and how many more rounds they may have.
struct Round {
    std::size_t start;
    // With "repeat 3" this starts at 2. The end line sees 2 and 1 and goes back, then sees 0 and
    // goes on, which makes three rounds. The count is tested only at the bottom, so the lines are
    // played at least once.
    int left;
};

/// The index of the step to play after this one, which `until` and `end` may send back to the start of their `repeat`.
std::size_t nextStep(const std::vector<Step>& steps, std::size_t index, std::vector<Round>& rounds) {
    const Step& step = steps[index];
    if (step.command == "repeat") {
        rounds.push_back({index + 1, static_cast<int>(step.number(0)) - 1});
    } else if (step.command == "until") {
        if (rounds.empty())
            throw StepFailure("until comes without its repeat");
        // A target in sight ends the loop early, without using up a round. The last entry of
        // rounds is the innermost repeat, which is what lets repeats nest.
        if (!Target(step.arguments.at(0)).isInSight() && rounds.back().left-- > 0)
            return rounds.back().start;
        rounds.pop_back();
    } else if (step.command == "end") {
        if (rounds.empty())
            throw StepFailure("end comes without its repeat");
        if (rounds.back().left-- > 0)
            return rounds.back().start;
        rounds.pop_back();
    }
    return index + 1;
}

bool runSteps(const Run& run, Player& player, const CommandTable& commands) {
    std::vector<Round> rounds;
    for (std::size_t index = 0; index < run.steps.size();) {
        const Step& step = run.steps[index];
        if (run.isVerbose) {
            fmt::print(stderr, "[{:.1f} s] {}: {}\n", player.elapsed(), step.line, step.toString());
        }
        // Written before the step starts, since a crash leaves no chance to say which step caused
        // it.
        setCrashNote(fmt::format("{}:{}: {}\n  the game crashed\n", run.scriptName, step.line, step.toString()));
        try {
            // The last round's until checks as any step does, and fails when its target is still out of sight.
            const std::size_t next = nextStep(run.steps, index, rounds);
            // A jump back lands at or before this index, so the step's own command is skipped.
            // When play moves on, the command runs, for repeat, until and end too.
            if (next > index)
                runStep(player, commands, step);
            index = next;
        } catch (const std::exception& error) {
            // A StepFailure means the script's expectation was not met; other exceptions are put
            // down to the game.
            const char* cause = dynamic_cast<const StepFailure*>(&error) ? "failed" : "the game threw";
            printFailure(run.scriptName, step,
                         fmt::format("{} at {:.1f} s: {}", cause, player.elapsed(), error.what()));
            // Taken while the game is still running, since Run::play shuts it down after this
            // returns.
            saveEvidence(player.runtime(), run.scriptName);
            return false;
        }
    }
    return true;
}

} // namespace

bool Run::play(Subject& subject, const CommandTable& commands) const {
    const auto runtime = make<Runtime>(options, Runtime::Screen::Offscreen);
    // Seeded before the launch, so that random draws during startup repeat as well.
    Random::shared().seed(seed);
    if (options.serverUrl.empty()) {
        startClock(secondsAway);
    }
    Player player(*runtime);
    runtime->launch([&subject](Runtime& launched) { subject.start(launched); });
    const bool passed = runSteps(*this, player, commands);
    // Shutdown follows a failed step too. The clock is saved last, so it includes time that passes
    // while stopping.
    Device::current().exit();
    subject.stop();
    saveClock();

    // Read after the shutdown, so problems noted during it count. One is enough to fail a run
    // whose steps all passed.
    for (const Journal::Entry& problem : player.journal().problems()) {
        fmt::print(stderr, "{}:{}: unexpected {}\n", scriptName, problem.line, problem.text);
    }
    return passed && player.journal().problems().empty();
}

void printFailure(const std::string& scriptName, const Step& step, const std::string& reason) {
    fmt::print(stderr, "{}:{}: {}\n  {}\n", scriptName, step.line, step.toString(), reason);
}

} // namespace play
