#include "tools/play/RandomPlay.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/KeyCode.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "platform/uikit/TextInput.h"
#include "tools/play/CommandTable.h"
#include "tools/play/CrashNote.h"
#include "tools/play/Journal.h"
#include "tools/play/Player.h"
#include "tools/play/Scene.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

namespace play {

using namespace platform;

namespace {

/// Longer than any load, turn, lesson or animation of the game, in seconds of the game's time spent in front.
constexpr double LOCK_SECONDS = 90;
/// What a player does between two actions, in seconds.
constexpr double SHORTEST_PAUSE = 0.05;
constexpr double LONGEST_PAUSE = 0.6;
constexpr double LONGEST_WAIT = 5;
constexpr double SHORTEST_SLIDE = 0.05;
constexpr double LONGEST_SLIDE = 0.8;
constexpr int MOST_NOTCHES = 3;
/// The last actions, told when the run fails.
constexpr std::size_t HISTORY = 12;
/// The one answer that would end the game, which a player who means to go on never gives.
constexpr const char* QUIT = "Quit";
constexpr const char* TYPED = "Rat 7";

/// Back most often, as on a phone.
using NamedKey = std::pair<const char*, int>;
constexpr NamedKey KEYS[] = {{"back", KeyCode::BACK},           {"back", KeyCode::BACK},    {"back", KeyCode::BACK},
                             {"enter", KeyCode::ENTER},         {"left", KeyCode::LEFT},    {"right", KeyCode::RIGHT},
                             {"backspace", KeyCode::BACKSPACE}, {"delete", KeyCode::DELETE}};

/// Seconds away, from a moment to most of a day, the short ones more often.
constexpr double TIMES_AWAY[] = {1, 1, 3, 3, 10, 10, 60, 60, 300, 3600, 20000};

/// A node that listens for touches, and a spot where a finger reaches it.
struct Control {
    Ref<Node> node;
    Point spot;
};

bool listens(const Node& node) {
    return node.hasEventListener(TouchEvent::TOUCH) || node.hasEventListener(TouchEvent::BEGAN) ||
           node.hasEventListener(TouchEvent::ENDED);
}

/// A root listens for the whole screen, so it answers nothing in particular.
void collectControls(Node& node, std::vector<Control>& found) {
    if (!node.visible() || !node.touchable()) {
        return;
    }
    if (node.parent() && listens(node)) {
        const Rect part = partInSight(node, node.stageBounds());
        const Node* hit = part.isEmpty() ? nullptr : TouchRouter::targetAt(part.center());
        if (hit && isWithin(*hit, node)) {
            found.push_back({refOf(&node), part.center()});
        }
    }
    for (const auto& child : childrenOf(node)) {
        collectControls(*child, found);
    }
}

std::vector<Control> controls() {
    std::vector<Control> found;
    for (Node* root : roots()) {
        collectControls(*root, found);
    }
    return found;
}

/// The device's own dialog, which the back key brings up over any screen.
bool isInAlert(const Node& node) {
    const Node* above = &node;
    while (above->parent() && above->parent() != &Display::overlay()) {
        above = above->parent();
    }
    return above->name() == "alert";
}

/// What on the overlay takes the touches in the middle of the screen, whatever lies above it: a loading cover, an
/// alert, an advert.
std::vector<Ref<Node>> blockers() {
    const Point middle = screenRect().center();
    std::vector<Ref<Node>> found;
    for (const auto& child : childrenOf(Display::overlay())) {
        if (child->hitTest(child->globalToLocal(middle))) {
            found.push_back(child);
        }
    }
    return found;
}

/// A setting such as seed=7, when it is given. Fails the step when it is no whole number from 0.
std::optional<std::uint64_t> wholeSetting(const Step& step, std::string_view name) {
    const std::string text = step.setting(name);
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<double> number = parseNumber(text);
    if (!number || *number < 0 || *number != std::floor(*number)) {
        throw StepFailure(fmt::format("{}= takes a whole number from 0, not {}", name, text));
    }
    return static_cast<std::uint64_t>(*number);
}

class RandomPlayer {
public:
    RandomPlayer(Player& player, const Step& step)
        : _player(player), _random(wholeSetting(step, "seed").value_or(1)),
          _avoided(fmt::format("\"{}\"", step.setting("avoid", QUIT))), _tracedFrom(wholeSetting(step, "trace")) {}

    void play(int actions);

private:
    struct Action {
        int weight;
        void (RandomPlayer::*perform)();
    };
    static const Action ACTIONS[];

    void act();
    void tapControl();
    void tapSpot();
    void dragFromControl();
    void dragSpot();
    void pressKey();
    void turnWheel();
    void typeText();
    void goAway();
    void rest();

    void watch();
    void watchBlockers(double now);
    void tellProblems();
    [[noreturn]] void fail(const std::string& reason) const;
    void note(std::string action);

    Point anySpot();
    bool isAvoided(Point spot) const;
    std::vector<Control> reachableControls() const;
    double frontTime() const { return _player.elapsed() - _timeAway; }

    Player& _player;
    Random _random;
    Target _avoided;
    std::optional<std::uint64_t> _tracedFrom;
    int _count = 0;
    int _total = 0;
    double _timeAway = 0;
    double _answeredAt = 0;
    /// Each blocker of the overlay, with the moment since when it has blocked.
    std::vector<std::pair<Weak<Node>, double>> _blockers;
    double _longestQuiet = 0;
    std::size_t _problemsTold = 0;
    std::deque<std::string> _history;
};

const RandomPlayer::Action RandomPlayer::ACTIONS[] = {
    {40, &RandomPlayer::tapControl}, {14, &RandomPlayer::tapSpot},  {10, &RandomPlayer::dragFromControl},
    {5, &RandomPlayer::dragSpot},    {10, &RandomPlayer::pressKey}, {4, &RandomPlayer::turnWheel},
    {2, &RandomPlayer::typeText},    {1, &RandomPlayer::goAway},    {6, &RandomPlayer::rest},
};

void RandomPlayer::play(int actions) {
    _total = actions;
    _answeredAt = frontTime();
    for (_count = 1; _count <= actions; ++_count) {
        act();
        _player.wait(_random.real(SHORTEST_PAUSE, LONGEST_PAUSE));
        watch();
    }
    fmt::print("{} random actions in {:.0f} s of the game's time; at most {:.0f} s with nothing to touch\n", actions,
               _player.elapsed(), _longestQuiet);
}

void RandomPlayer::act() {
    static const int totalWeight = std::accumulate(std::begin(ACTIONS), std::end(ACTIONS), 0,
                                                   [](int sum, const Action& action) { return sum + action.weight; });
    int drawn = _random.below(static_cast<std::size_t>(totalWeight));
    for (const Action& action : ACTIONS) {
        if ((drawn -= action.weight) < 0) {
            (this->*action.perform)();
            return;
        }
    }
}

std::vector<Control> RandomPlayer::reachableControls() const {
    std::vector<Control> found = controls();
    std::erase_if(found, [this](const Control& control) { return isAvoided(control.spot); });
    return found;
}

void RandomPlayer::tapControl() {
    const std::vector<Control> found = reachableControls();
    if (found.empty()) {
        return tapSpot();
    }
    const Control& control = found[_random.below(found.size())];
    note("tap " + pathOf(*control.node));
    _player.tap(control.spot);
}

void RandomPlayer::tapSpot() {
    const Point spot = anySpot();
    if (isAvoided(spot)) {
        return;
    }
    note(fmt::format("tap {:.0f},{:.0f}", spot.x, spot.y));
    _player.tap(spot);
}

void RandomPlayer::dragFromControl() {
    const std::vector<Control> found = reachableControls();
    if (found.empty()) {
        return dragSpot();
    }
    const Control& from = found[_random.below(found.size())];
    const Point to = _random.below(2) ? found[_random.below(found.size())].spot : anySpot();
    note(fmt::format("drag {} to {:.0f},{:.0f}", pathOf(*from.node), to.x, to.y));
    _player.drag(from.spot, to, _random.real(SHORTEST_SLIDE, LONGEST_SLIDE));
}

void RandomPlayer::dragSpot() {
    const Point from = anySpot();
    const Point to = anySpot();
    if (isAvoided(from)) {
        return;
    }
    note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    _player.drag(from, to, _random.real(SHORTEST_SLIDE, LONGEST_SLIDE));
}

void RandomPlayer::pressKey() {
    const auto [name, code] = KEYS[_random.below(std::size(KEYS))];
    note(fmt::format("key {}", name));
    _player.runtime().pressKey(code);
    _player.wait(Loop::FRAME_SECONDS);
}

void RandomPlayer::turnWheel() {
    const Point spot = anySpot();
    const int notches = 1 + _random.below(MOST_NOTCHES);
    const double direction = _random.below(2) ? 1 : -1;
    note(fmt::format("wheel {:.0f},{:.0f} {}", spot.x, spot.y, direction * notches));
    for (int notch = 0; notch < notches; ++notch) {
        Display::touches().turnWheel(spot, {0, direction});
        _player.wait(Loop::FRAME_SECONDS);
    }
}

void RandomPlayer::typeText() {
    if (!TextInput::focused()) {
        return pressKey();
    }
    note("type");
    _player.runtime().typeText(TYPED);
    _player.wait(Loop::FRAME_SECONDS);
}

void RandomPlayer::goAway() {
    const double seconds = TIMES_AWAY[_random.below(std::size(TIMES_AWAY))];
    note(fmt::format("background {:.0f}", seconds));
    const double before = _player.elapsed();
    Device::current().deactivate();
    _player.skip(seconds);
    Device::current().activate();
    _timeAway += _player.elapsed() - before;
    _player.wait(Loop::FRAME_SECONDS);
}

void RandomPlayer::rest() {
    const double seconds = _random.real(0, LONGEST_WAIT);
    note(fmt::format("wait {:.1f}", seconds));
    _player.wait(seconds);
}

/// A screen is locked when for LOCK_SECONDS nothing but the back alert answers a touch, or when the same thing on the
/// overlay blocks it, even with something else above it at times.
void RandomPlayer::watch() {
    if (const auto code = Device::current().exitCode()) {
        fail(fmt::format("the game has exited with code {}", *code));
    }
    const double now = frontTime();
    const auto answering = [](const Control& control) { return !isInAlert(*control.node); };
    if (std::ranges::any_of(controls(), answering)) {
        _answeredAt = now;
    }
    _longestQuiet = std::max(_longestQuiet, now - _answeredAt);
    if (now - _answeredAt > LOCK_SECONDS) {
        fail(fmt::format("for {:.0f} s nothing on the screen has answered a touch", now - _answeredAt));
    }
    watchBlockers(now);
    tellProblems();
}

/// A problem fails the run only at its end, so the action that it came after is told at once.
void RandomPlayer::tellProblems() {
    const auto& problems = _player.journal().problems();
    for (; _problemsTold < problems.size(); ++_problemsTold) {
        fmt::print(stderr, "{} came after random action {}\n", problems[_problemsTold].text,
                   _history.empty() ? "none" : _history.back());
    }
}

void RandomPlayer::watchBlockers(double now) {
    std::vector<std::pair<Weak<Node>, double>> blocking;
    for (const Ref<Node>& blocker : blockers()) {
        const auto known =
            std::ranges::find_if(_blockers, [&](const auto& each) { return each.first.lock() == blocker; });
        const double since = known == _blockers.end() ? now : known->second;
        if (now - since > LOCK_SECONDS) {
            fail(fmt::format("{} has covered the screen for {:.0f} s", pathOf(*blocker), now - since));
        }
        blocking.emplace_back(blocker, since);
    }
    _blockers = std::move(blocking);
}

void RandomPlayer::fail(const std::string& reason) const {
    std::string told = fmt::format("after random action {} of {}, {}\n  the last actions:", _count, _total, reason);
    for (const std::string& action : _history) {
        told += "\n    " + action;
    }
    throw StepFailure(told);
}

void RandomPlayer::note(std::string action) {
    action = fmt::format("{} [{:.1f} s] {}", _count, _player.elapsed(), action);
    setCrashNote(fmt::format("random action {} of {}\n  the game crashed\n", action, _total));
    if (_tracedFrom && static_cast<std::uint64_t>(_count) >= *_tracedFrom) {
        fmt::print(stderr, "{}\n", action);
    }
    _history.push_back(std::move(action));
    if (_history.size() > HISTORY) {
        _history.pop_front();
    }
}

Point RandomPlayer::anySpot() {
    const Rect screen = screenRect();
    return {_random.real(0, screen.width), _random.real(0, screen.height)};
}

/// Whether a touch there would go to the control that shows the avoided text.
bool RandomPlayer::isAvoided(Point spot) const {
    const Node* hit = TouchRouter::targetAt(spot);
    if (!hit) {
        return false;
    }
    for (const Match& match : _avoided.find()) {
        const Node* button = match.node.get();
        while (button->parent() && !listens(*button)) {
            button = button->parent();
        }
        if (isWithin(*hit, *button)) {
            return true;
        }
    }
    return false;
}

} // namespace

void addRandomCommands(CommandTable& commands) {
    commands.add(
        {"random N [SETTING...]",
         "Does N random taps, drags, keys, wheel turns and trips to the background, and fails when the "
         "screen stays locked; seed=S, avoid=TEXT (never tapped: Quit), trace=K (prints the actions from the Kth)",
         [](Player& player, const Step& step) { RandomPlayer(player, step).play(static_cast<int>(step.number(0))); }});
}

} // namespace play
