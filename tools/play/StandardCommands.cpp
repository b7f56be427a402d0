/*
 * Defines the commands that work with any game and puts them into the command table. A command
 * gets the player and its parsed step, turns the arguments into targets, numbers or text, and
 * throws StepFailure when the step does not hold. Conditions that may take time go to the player's
 * waitUntil as closures that look at the scene afresh, while checks of the present moment use the
 * same helpers with a patience of 0. The commands keep no state between steps here; what outlasts
 * a step is in the player, its journal, the device and the display.
 */
#include "tools/play/StandardCommands.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/Window.h"
#include "platform/time/Loop.h"
#include "platform/uikit/TextInput.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Journal.h"
#include "tools/play/Layout.h"
#include "tools/play/Pattern.h"
#include "tools/play/Player.h"
#include "tools/play/Scene.h"
#include "tools/play/Target.h"
#include "tools/play/Tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace play {

using namespace platform;

namespace {

// In seconds, the limit of the waits and of tap-until when the script gives none. A SECONDS
// argument replaces it, whether shorter or longer.
constexpr double LONG_PATIENCE = 60;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double SECONDS_A_NOTCH = 0.05;
constexpr double SECONDS_AFTER_WHEEL = 0.25;
constexpr double SECONDS_BETWEEN_TAPS = 0.5;
constexpr double SECONDS_FOR_CHANCE = 3;

using NamedKey = std::pair<std::string_view, int>;
// Two names may share a code, as back and escape do. The failure message in `key` and the help
// text spell the names out by hand, so a new entry has to be added there too.
constexpr NamedKey KEYS[] = {
    {"back", KeyCode::BACK},     {"escape", KeyCode::BACK}, {"enter", KeyCode::ENTER},
    {"delete", KeyCode::DELETE}, {"left", KeyCode::LEFT},   {"right", KeyCode::RIGHT},
    {"home", KeyCode::HOME},     {"end", KeyCode::END},     {"backspace", KeyCode::BACKSPACE},
};

// Passes the argument on with its quotes, because Target tells a shown text from a name by them. A
// missing argument makes at() throw std::out_of_range.
Target targetOf(const Step& step, std::size_t index = 0) {
    return Target(step.arguments.at(index));
}

// The closure searches the tree anew at each call, so a node that is created or shown during the
// wait is found. The reason for a failure is worked out afterwards, from the scene as it is then.
void awaitInSight(Player& player, const Target& target, double seconds) {
    if (!player.waitUntil([&] { return target.isInSight(); }, seconds)) {
        throw StepFailure(target.whyUnseen());
    }
}

void awaitGone(Player& player, const Target& target, double seconds) {
    if (!player.waitUntil([&] { return !target.isInSight(); }, seconds)) {
        // This relies on the target still having a match once the wait has given up, as front()
        // needs a list that is not empty.
        const Match match = target.find().front();
        throw StepFailure(
            fmt::format("{} is in sight: {} at {}", target.source(), pathOf(*match.node), toText(match.bounds)));
    }
}

/// The preloader or the loading cover, if one is up. An alert does not count.
const Node* curtain() {
    // The middle of the screen stands for all of it: a node of the overlay that takes the hit
    // there counts as a cover, and a small one off to the side does not. A hit without a parent is
    // a root and not something lying on it, so it counts as none.
    const Node* hit = NativeAlert::showing() ? nullptr : Display::overlay().hitTest(screenRect().center());
    return hit && hit->parent() ? hit : nullptr;
}

void waitScreen(Player& player, const Step& step) {
    const Target screen = targetOf(step);
    // Both conditions have to hold at the same moment. If the screen itself is in sight after the
    // wait, the cover is what held it up and the message names that; otherwise the message
    // explains why the screen is unseen.
    if (!player.waitUntil([&] { return screen.isInSight() && !curtain(); }, step.number(1, LONG_PATIENCE))) {
        throw StepFailure(screen.isInSight() ? fmt::format("{} stays behind {}", screen.source(), pathOf(*curtain()))
                                             : screen.whyUnseen());
    }
}

void expectBlocked(Player& player, const Step& step) {
    const Target target = targetOf(step);
    // Without this check a target that is missing altogether would pass as blocked, since it has
    // no touch point either.
    awaitInSight(player, target, 0);
    if (target.touchPoint()) {
        throw StepFailure(fmt::format("a touch reaches {}", target.source()));
    }
}

void expectCount(Player& player, const Step& step) {
    player.wait(0);
    const std::size_t count = targetOf(step).find().size();
    // The count is turned into a double instead of the argument into an integer, so an argument of
    // 2.5 fits no count and does not pass for 2.
    if (static_cast<double>(count) != step.number(1)) {
        throw StepFailure(fmt::format("{} are in sight", count));
    }
}

void expectProblem(Player& player, const Step& step) {
    if (!player.waitUntil([&] { return player.journal().takeProblem(step.rest()); }, Player::PATIENCE)) {
        throw StepFailure("no such problem was reported");
    }
}

void expectSound(Player& player, const Step& step) {
    if (!player.waitUntil([&] { return player.journal().takeSound(step.rest()); }, Player::PATIENCE)) {
        throw StepFailure("no such sound was played");
    }
}

void expectNoSound(Player& player, const Step& step) {
    player.wait(0);
    // Looks once and does not wait, unlike expect-sound, so a sound that starts after this step is
    // not noticed by it.
    if (const std::optional<std::string> heard = player.journal().takeSoundHeard(step.rest())) {
        throw StepFailure(*heard + " was heard");
    }
}

void expectLink(Player&, const Step& step) {
    const auto& links = Device::current().openedUrls();
    // Only the newest link counts: when A and then B were opened, a pattern that fits just A
    // fails.
    if (links.empty() || !matches(step.text(0), links.back())) {
        throw StepFailure(links.empty() ? "no link was opened" : "the last link opened was " + links.back());
    }
}

void expectExit(Player& player, const Step&) {
    // Any exit code will do, 0 as well as an error, since only its presence is asked for.
    if (!player.waitUntil([] { return Device::current().exitCode().has_value(); }, Player::PATIENCE)) {
        throw StepFailure("the game is still running");
    }
}

/// For what may or may not come: a prompt, a popup at login.
void tapIf(Player& player, const Step& step) {
    const Target target = targetOf(step);
    std::optional<Point> spot;
    // The condition stores the spot it finds, so the tap goes to the very place that passed the
    // check. When the time runs out the step ends without a tap and without a failure.
    if (player.waitUntil([&] { return (spot = target.touchPoint()).has_value(); }, step.number(1, SECONDS_FOR_CHANCE)))
        player.tap(*spot);
}

void tapUntil(Player& player, const Step& step) {
    const Target target = targetOf(step);
    const Target goal = targetOf(step, 1);
    const double deadline = player.elapsed() + step.number(2, LONG_PATIENCE);
    // The wait for the goal is also the pause between taps. It comes before the first tap, so a
    // goal that is already in sight gets none, and one that shows up during the pause ends the
    // step without another.
    while (!player.waitUntil([&] { return goal.isInSight(); }, SECONDS_BETWEEN_TAPS)) {
        // The limit is looked at only after a wait has come to nothing, so the step can run past
        // it by about one pause. An exit ends the loop early, as the goal cannot be expected from
        // a game that has ended.
        if (player.elapsed() > deadline || Device::current().exitCode()) {
            throw StepFailure(goal.whyUnseen());
        }
        // A target that cannot be reached just now is skipped for this round and tried again after
        // the next pause; only the missing goal fails the step.
        if (const auto spot = target.touchPoint()) {
            player.tap(*spot);
        }
    }
}

void drag(Player& player, const Step& step) {
    // The end is looked up twice. This first result is dropped: the call makes sure that there is
    // an end before the start is sought. The second lookup has no patience and takes the end's
    // place as the drag begins, since it may have moved while the start was awaited.
    player.locate(targetOf(step, 1));
    const Point from = player.reach(targetOf(step));
    player.drag(from, player.locate(targetOf(step, 1), 0), step.number(2, SLIDE_SECONDS));
}

void wheel(Player& player, const Step& step) {
    const Point spot = player.locate(targetOf(step));
    const double notches = step.number(1);
    // Each round turns the wheel by one whole notch, and the sign of the argument gives the
    // direction: -3 makes three turns of -1. A fraction is rounded up, as rounds 0, 1 and 2 are
    // all below 2.5, and 0 makes no turn.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Display::touches().turnWheel(spot, {0, std::copysign(1.0, notches)});
        player.wait(SECONDS_A_NOTCH);
    }
    player.wait(SECONDS_AFTER_WHEEL);
}

void type(Player& player, const Step& step) {
    // The focus is checked before any text is sent, so a forgotten tap is reported here and not by
    // some later check of the text.
    if (!TextInput::focused()) {
        throw StepFailure("no text input has the focus; tap one first");
    }
    player.runtime().typeText(step.rest());
    player.wait(Loop::FRAME_SECONDS);
}

void key(Player& player, const Step& step) {
    const std::string name = step.text(0);
    const auto found = std::ranges::find(KEYS, name, &NamedKey::first);
    if (found == std::end(KEYS)) {
        throw StepFailure("the keys are back (or escape), enter, backspace, delete, left, right, home and end");
    }
    player.runtime().pressKey(found->second);
    player.wait(Loop::FRAME_SECONDS);
}

void background(Player& player, const Step& step) {
    // Read before the game is deactivated, so that an argument that is no number fails the step
    // while the game is still active.
    const double seconds = step.number(0);
    Device::current().deactivate();
    player.skip(seconds);
    Device::current().activate();
    player.wait(Loop::FRAME_SECONDS);
}

void shot(Player& player, const Step& step) {
    const std::filesystem::path file = step.text(0);
    std::error_code ignored;
    // An error here is ignored on purpose: a bare file name has an empty parent path, for which
    // there is nothing to create. A folder that really is missing shows up below, when the picture
    // cannot be saved.
    std::filesystem::create_directories(file.parent_path(), ignored);
    player.wait(0);
    if (!player.runtime().window().screenshot().savePng(file)) {
        throw StepFailure("cannot write " + file.string());
    }
}

void tree(Player& player, const Step& step) {
    player.wait(0);
    if (step.arguments.empty()) {
        fmt::print("{}", wholeTree());
        return;
    }
    awaitInSight(player, targetOf(step), 0);
    // A target with several matches prints one subtree for each, headed by its path. If one match
    // lies inside another, its nodes are printed again.
    for (const Match& match : targetOf(step).find()) {
        fmt::print("{}\n{}", pathOf(*match.node), treeOf(*match.node));
    }
}

void addWaits(CommandTable& commands) {
    commands.add(
        {"wait SECONDS", "Lets time pass", [](Player& player, const Step& step) { player.wait(step.number(0)); }});
    commands.add({"skip SECONDS", "The same for hours: one frame a second",
                  [](Player& player, const Step& step) { player.skip(step.number(0)); }});
    commands.add(
        {"wait-screen NAME [SECONDS]", "Until the screen shows, with no preloader or loading cover", waitScreen});
    commands.add(
        {"wait-for TARGET [SECONDS]", "Until it is in sight (60 s at most)", [](Player& player, const Step& step) {
             awaitInSight(player, targetOf(step), step.number(1, LONG_PATIENCE));
         }});
    commands.add({"wait-gone TARGET [SECONDS]", "Until it is out of sight", [](Player& player, const Step& step) {
                      awaitGone(player, targetOf(step), step.number(1, LONG_PATIENCE));
                  }});
    commands.add({"background SECONDS", "Sends the game to the background, and brings it back", background});
}

void addChecks(CommandTable& commands) {
    commands.add({"expect TARGET", "It is in sight now",
                  [](Player& player, const Step& step) { awaitInSight(player, targetOf(step), 0); }});
    commands.add({"expect-not TARGET", "It is not",
                  [](Player& player, const Step& step) { awaitGone(player, targetOf(step), 0); }});
    commands.add({"expect-count TARGET N", "So many are in sight", expectCount});
    commands.add({"expect-blocked TARGET", "It is in sight, but no touch reaches it", expectBlocked});
    commands.add({"expect-layout",
                  "Every text in sight is whole, readable and uncovered, a ground shows no backdrop, and a tutorial "
                  "step leaves what it asks for in sight",
                  expectLayout});
    commands.add({"expect-sound TEXT", "A sound whose file holds TEXT played since this was last asked", expectSound});
    commands.add(
        {"expect-no-sound TEXT", "No sound whose file holds TEXT was heard since this was last asked", expectNoSound});
    commands.add({"expect-link PATTERN", "The last link opened", expectLink});
    commands.add({"expect-exit", "The game has ended", expectExit});
    commands.add({"expect-problem TEXT...", "A reported problem holds TEXT; it does not fail the run", expectProblem});
    // Applies from this step on as far as the script's order goes, so it belongs before the step
    // that causes the problem.
    commands.add({"allow TEXT...", "No problem that holds TEXT fails the run",
                  [](Player& player, const Step& step) { player.journal().allow(step.rest()); }});
}

void addInput(CommandTable& commands) {
    commands.add({"tap TARGET [SECONDS]", "Taps it once a touch can reach it (10 s at most)",
                  [](Player& player, const Step& step) {
                      player.tap(player.reach(targetOf(step), step.number(1, Player::PATIENCE)));
                  }});
    commands.add({"tap-if TARGET [SECONDS]",
                  "Taps it if a touch can reach it within SECONDS (3), and goes on either way", tapIf});
    commands.add({"tap-until TARGET GOAL [SECONDS]", "Taps it twice a second until GOAL is in sight", tapUntil});
    commands.add({"drag TARGET TARGET [SECONDS]", "Drags from one to the other", drag});
    commands.add({"press TARGET", "Puts the finger down",
                  [](Player& player, const Step& step) { player.press(player.reach(targetOf(step))); }});
    commands.add({"move TARGET [SECONDS]", "Slides it there", [](Player& player, const Step& step) {
                      player.slideTo(player.locate(targetOf(step)), step.number(1, SLIDE_SECONDS));
                  }});
    commands.add({"release", "Lifts it", [](Player& player, const Step&) { player.release(); }});
    commands.add({"wheel TARGET NOTCHES", "Scrolls up or zooms in; a negative number, down or out", wheel});
    commands.add({"type TEXT...", "Types into the focused input", type});
    commands.add({"key NAME", "back, enter, backspace, delete, left, right, home or end", key});
}

/// The run plays the lines between the two again while the target is out of sight (Run.cpp); here they only check.
void addBlocks(CommandTable& commands) {
    // The number is read only for its check: a ROUNDS that is no number fails this step. The value
    // is dropped, as the rounds are not counted here.
    commands.add({"repeat ROUNDS",
                  "Starts lines that are played again, ROUNDS times, or until their until sees its target",
                  [](Player&, const Step& step) { step.number(0); }});
    commands.add({"until TARGET", "Ends the lines of repeat: it is in sight now, or they are played again",
                  [](Player& player, const Step& step) { awaitInSight(player, targetOf(step), 0); }});
    // Does nothing when it is played, but the table has to know the word.
    commands.add({"end", "Ends the lines of repeat, which are played ROUNDS times", [](Player&, const Step&) {}});
}

void addOutput(CommandTable& commands) {
    commands.add({"shot FILE.png", "Saves a screenshot", shot});
    commands.add({"tree [TARGET]", "Prints the visible nodes: name:Class x,y WxH [texture] \"text\"", tree});
    commands.add(
        {"texts", "Prints the texts in sight", [](Player&, const Step&) { fmt::print("{}\n", textsInSight()); }});
    // The time is the player's and is rounded to a tenth, so 12.34 prints as 12.3.
    commands.add({"echo TEXT...", "Prints it, with the game's time", [](Player& player, const Step& step) {
                      fmt::print("[{:.1f} s] {}\n", player.elapsed(), step.rest());
                  }});
}

} // namespace

void addStandardCommands(CommandTable& commands) {
    addWaits(commands);
    addChecks(commands);
    addInput(commands);
    addBlocks(commands);
    addOutput(commands);
}

} // namespace play
