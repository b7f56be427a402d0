/*
 * Turns a command line and a script into one or more runs and plays them in order until one fails.
 * `main` reads the options, parses the script, reads the options again when its first step gives
 * some, and checks the steps before any is played. The script is then cut at its restarts into
 * runs that share one data directory, so a later run finds what an earlier one saved. The last run
 * plays in this process, those before it in forked children.
 */
#include "tools/play/Play.h"

#include "platform/device/CommandLine.h"
#include "platform/storage/Files.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Coverage.h"
#include "tools/play/Run.h"
#include "tools/play/ScratchFolder.h"
#include "tools/play/StandardCommands.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

namespace play {
namespace {

constexpr int FAULTY_SCRIPT = 2;

constexpr const char* TARGETS_HELP = R"(
A TARGET is a node's name, class or texture (btnPlay), a shown text ("Play", "Wel*"), a path of those that may leave
out steps (popup."OK"), one of several (UICard[2]), a spot in one (UIBoard@0.2,0.8) or on screen (480,320 or 50%,80%).
A missing texture, a missing text or an error in the log fails the run at its end.)";

CommandTable commandsFor(Subject& subject) {
    CommandTable commands;
    // These two shape the runs, and are gone from the steps before any runs.
    commands.add({"options OPTION...", "As the first line: options that the command line does not give", nullptr});
    commands.add(
        {"restart [SECONDS] [LINK]", "Quits, stays away so long, and launches again on the same saves", nullptr});
    addStandardCommands(commands);
    subject.addCommands(commands);
    return commands;
}

/// Fills in the run's settings. Gives an exit code when the program should end here.
std::optional<int> readOptions(const std::vector<const char*>& words, const CommandTable& commands, Run& run) {
    platform::CommandLine commandLine("whiskora-play", "Plays Whiskora without a window, by a script.");
    commandLine.addNumber("--seed", run.seed, "Seeds the random numbers (0)");
    commandLine.addFlag("--verbose", run.isVerbose, "Print each step as it starts");
    commandLine.addArgument("SCRIPT", run.scriptName, "A file of commands, one a line; - for standard input");
    commandLine.setFooter("Commands:\n" + commands.help() + TARGETS_HELP);
    const auto exitCode = commandLine.parse(static_cast<int>(words.size()), words.data());
    run.options = commandLine.options();
    return exitCode;
}

/// The script's own options go first, so that those of the command line win.
std::optional<int> takeScriptOptions(std::vector<const char*> words, const CommandTable& commands, Run& run) {
    if (run.steps.empty() || run.steps.front().command != "options") {
        return std::nullopt;
    }
    std::vector<std::string> options = std::move(run.steps.front().arguments);
    run.steps.erase(run.steps.begin());
    // Each option goes in right behind the one before it, starting after the program's name: with
    // `options --seed 7`, the words `whiskora-play a.txt` become `whiskora-play --seed 7 a.txt`.
    auto place = words.begin();
    for (std::string& option : options) {
        // `words` holds bare pointers, so the unquoted text is stored back into `options`, which
        // must live until the second parse is done.
        option = unquoted(option);
        place = words.insert(place + 1, option.c_str());
    }
    return readOptions(words, commands, run);
}

std::string readScript(const std::string& name) {
    if (name == "-") {
        return {std::istreambuf_iterator<char>(std::cin), {}};
    }
    return std::string(platform::asText(*platform::readFile(name)));
}

/// A slip in the last line should not have to wait for all the others to be played.
bool isWellFormed(const Run& whole, const CommandTable& commands) {
    // A faulty step is reported and the loop goes on, so one call lists the faults of the whole
    // script.
    bool wellFormed = true;
    for (const Step& step : whole.steps) {
        try {
            commands.commandFor(step);
            // `takeScriptOptions` has already removed a leading `options` step, so one that is
            // still here stands too late.
            if (step.command == "options") {
                throw StepFailure("options come before every other command");
            }
        } catch (const StepFailure& failure) {
            printFailure(whole.scriptName, step, failure.what());
            wellFormed = false;
        }
    }
    return wellFormed;
}

// Steps A, `restart 5`, B under seed 3 give two runs: A with seed 3, then B with seed 4 after 5
// seconds away.
std::vector<Run> splitAtRestarts(Run whole) {
    // With its steps taken out, `whole` serves as the template that each new run is copied from.
    const std::vector<Step> steps = std::exchange(whole.steps, {});
    std::vector<Run> runs = {whole};
    for (const Step& step : steps) {
        if (step.command != "restart") {
            runs.back().steps.push_back(step);
            continue;
        }
        ++whole.seed;
        whole.secondsAway = step.number(0, 1);
        // The link replaces the launch arguments, so a restart without one launches with none
        // instead of repeating those of the run before.
        whole.options.arguments = step.arguments.size() > 1 ? std::vector{step.text(1)} : std::vector<std::string>{};
        runs.push_back(whole);
    }
    return runs;
}

// Turns an exception into a failed run. In a child this also keeps it from unwinding into the
// copies of `playAll` and `main` that the fork left on its stack.
bool playHere(const Run& run, Subject& subject, const CommandTable& commands) {
    try {
        return run.play(subject, commands);
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskora-play: {}\n", error.what());
        return false;
    }
}

/// The game starts only once in a process, so every run but the last gets one of its own.
bool playInChild(const Run& run, Subject& subject, const CommandTable& commands) {
    // A fork copies whatever still waits in the output buffers, which would then be printed by
    // both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool passed = playHere(run, subject, commands);
        std::fflush(nullptr);
        // Ends the child without unwinding or running exit handlers, so `scratch` in `playAll` is
        // destroyed by the parent alone. It does not flush the buffers either, hence the call just
        // before.
        std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // When `fork` fails, `child` is -1; the run then counts as failed and `status` is not looked
    // at.
    const bool hasEnded = child > 0 && waitpid(child, &status, 0) == child;
    if (hasEnded && WIFSIGNALED(status)) {
        fmt::print(stderr, "whiskora-play: the game died before a restart: {}\n", strsignal(WTERMSIG(status)));
    }
    return hasEnded && status == 0;
}

/// Unless told otherwise, a script neither depends on the user's language and saves nor leaves anything behind.
void isolate(platform::LaunchOptions& options, const std::filesystem::path& scratch) {
    if (options.dataDirectory.empty()) {
        options.dataDirectory = scratch / "data";
    }
    if (options.language.empty()) {
        options.language = "en-US";
    }
    if (options.serverUrl.empty()) {
        // The last argument, false, keeps a value that the environment already has.
        setenv("WHISKORA_SIGNING_STRING", scratch.filename().c_str(), false);
    }
    // Nobody reads the window's events here, so an interrupt must not be turned into one.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", false);
}

int playAll(Run whole, Subject& subject, const CommandTable& commands) {
    const ScratchFolder scratch("whiskora-play");
    // Must come before the split and the forks: the runs copy these options, and the children
    // inherit the environment set here.
    isolate(whole.options, scratch.path());
    startLayoutRecord();
    const std::vector<Run> runs = splitAtRestarts(std::move(whole));
    for (const Run& run : runs) {
        // The last run is told by its address, so the loop has to go by reference: a copy would
        // match nothing, and the last run would be forked too. A failure ends the loop, since the
        // next run would go on from saves that the failed one left half done.
        if (!(&run == &runs.back() ? playHere : playInChild)(run, subject, commands)) {
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, const char* const* argv, Subject& subject) {
    const CommandTable commands = commandsFor(subject);
    const std::vector<const char*> words(argv, argv + argc);
    Run whole;
    if (const auto exitCode = readOptions(words, commands, whole)) {
        return *exitCode;
    }
    try {
        whole.steps = parseScript(readScript(whole.scriptName));
        if (const auto exitCode = takeScriptOptions(words, commands, whole)) {
            return *exitCode;
        }
        // Has to wait until here: "-" is what tells `readScript` to use standard input, and the
        // second parse in `takeScriptOptions` fills in the name again.
        if (whole.scriptName == "-") {
            whole.scriptName = "stdin";
        }
        return isWellFormed(whole, commands) ? playAll(std::move(whole), subject, commands) : FAULTY_SCRIPT;
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskora-play: {}\n", error.what());
        return FAULTY_SCRIPT;
    }
}

} // namespace play
