/*
 * Plays short scripts through play::main against a small made-up game and judges the exit code,
 * the two output streams and the files left behind. Play::run writes the script to a file and
 * hands it over with a fresh Workshop, which adds its own commands and puts a WorkshopScreen on
 * the stage. Scripted touches reach that screen's listeners, which answer through one status text,
 * and the script's expect lines read that text back. The tests rely on three exit codes: 0 for a
 * script that passed, 1 for a failed step or an unexpected problem, 2 for a script refused before
 * it starts.
 */
#include "tools/play/Play.h"

#include "platform/Report.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/text/OutlineText.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/ScrollContainer.h"
#include "platform/uikit/TextInput.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/play/CommandTable.h"
#include "tools/play/RandomPlay.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace platform;
using testing::HasSubstr;

namespace {

/// A little of everything that a script meets in the game. Whatever happens is written in its status line.
class WorkshopScreen : public Sprite {
public:
    // The new text replaces the old one, so an expect sees just the latest answer, and an earlier
    // "played" cannot satisfy a later check.
    void say(const std::string& text) { _status->setText(text); }

protected:
    // Children added later lie above earlier ones, so the background goes in first. The status
    // field is made before any listener is registered, since the listeners write to it through
    // say.
    void setUp() override {
        addChild(make<Quad>(960, 640, 0x422032));
        _status = addChild(make<TextField>(960, 60, "ready", "Feast", 40, WHITE));
        addButtons();
        addBakedLabel();
        addList();
        addInput();
        Device& device = Device::current();
        device.addEventListener(DeviceEvent::INVOKE, callback(&WorkshopScreen::onLaunch));
        device.addEventListener(DeviceEvent::KEY_DOWN, callback(&WorkshopScreen::askToQuit));
        // Going to the background and exiting share one handler, so the leaving time is on disk
        // whichever way the game is left.
        device.addEventListener(DeviceEvent::DEACTIVATE, callback(&WorkshopScreen::onLeave));
        device.addEventListener(DeviceEvent::EXITING, callback(&WorkshopScreen::onLeave));
    }

private:
    // Gives a script three ways to the same button: its label, its name such as btnPlay, and the
    // texture name. All the buttons share the name "plank", which is why a script picks one of
    // them with an index, as in plank[0].
    Ref<Button> addButton(const std::string& text, double y, const Callback<>& onTriggered) {
        const auto texture = Texture::fromBitmap(Bitmap(200, 60, 0x6FC41E));
        texture->setName("plank");
        const auto button = addChild(make<Button>(texture, text));
        button->setName("btn" + text);
        button->setPosition(40, y);
        button->addEventListener(Button::TRIGGERED, onTriggered);
        return button;
    }

    void addButtons() {
        addButton("Play", 80, callback(&WorkshopScreen::say, std::string("played")));
        // Locked, Hidden and Covered get no handler: each stands for one reason why a touch cannot
        // land, and the failure cases check that the reason is named.
        addButton("Locked", 160, nullptr)->setTouchable(false);
        addButton("Hidden", 240, nullptr)->setVisible(false);
        addButton("Covered", 320, nullptr);
        // The lid spans 30 to 250 across and 310 to 390 down, so it overlaps the Covered button
        // (40 to 240, 320 to 380) by 10 on every side. It has to be added after that button to lie
        // on top of it.
        const auto lid = addChild(make<Quad>(220, 80, 0x94601C));
        lid->setName("lid");
        lid->setPosition(30, 310);
        // The timer runs for 3600 seconds. The script skips 3590 of them, finds nothing brewed
        // yet, and then waits for the last few.
        addButton("Brew", 400, callback([](WorkshopScreen& self) {
                      Timer::after(3600, self.callback(&WorkshopScreen::say, std::string("brewed")));
                  }));
        // Raises a problem without failing the touch itself. Scripts refer to it by the word
        // "cheese" in expect-problem and allow.
        addButton("Break", 480, [] { report(Problem::MissingTexture, "cheese"); });
    }

    /// Text to bitmap, to render texture, to batch, as on the game's stretched buttons.
    void addBakedLabel() {
        // From here on the label is pixels and no TextField holds it, yet the script must still
        // find it as "Buy now", without the markup. The listener therefore sits on the batch, the
        // last link of the chain.
        const auto label = Image::fromBitmap(OutlineText::html("Buy <b>now</b>", {"Arial", 30, WHITE}).toBitmap());
        const auto picture = make<RenderTexture>(label->width(), label->height());
        picture->draw(label);
        const auto batch = addChild(make<QuadBatch>());
        batch->add(make<Image>(picture));
        batch->setPosition(300, 90);
        batch->addEventListener(TouchEvent::ENDED, callback(&WorkshopScreen::say, std::string("bought")));
    }

    // Ten rows of 100 make 1000 of content in a window 300 high, so rows 0 to 2 are in sight at
    // first. A drag from 0.9 to 0.1 of the height moves 240, which brings row 4 (400 to 500) into
    // the window.
    void addList() {
        const auto list = addChild(make<ScrollContainer>(300, 300));
        list->setName("list");
        list->setPosition(600, 100);
        for (int index = 0; index < 10; ++index) {
            const auto row =
                list->addChild(make<TextField>(300, 100, fmt::format("row {}", index), "Arial", 30, WHITE));
            row->setY(100 * index);
        }
        // One transparent sheet over all the rows takes the touches in their place; at alpha 0 it
        // hides none of them.
        const auto touchArea = list->addChild(make<Quad>(300, 1000));
        touchArea->setAlpha(0);
        // The position is measured in the sheet's own coordinates, so scrolling does not disturb
        // it: a touch at 150 gives 150 / 100, cut to 1, hence "picked 1".
        touchArea->addEventListener(TouchEvent::ENDED, callback([](WorkshopScreen& self, const Touch& touch) {
                                        self.say(
                                            fmt::format("picked {}", int(touch.positionIn(*touch.target).y / 100)));
                                    }));
    }

    void addInput() {
        _input = addChild(make<TextInput>(240, 40));
        _input->setPosition(300, 200);
        // The text is read when ENTER arrives and not when the listener is added, so typing and
        // backspacing before it both count.
        _input->addEventListener(TextInput::ENTER,
                                 callback([](WorkshopScreen& self) { self.say("hello " + self._input->text()); }));
    }

    void askToQuit() {
        const auto alert = make<NativeAlert>();
        alert->setTitle("Leaving already?");
        alert->setMessage("Your rats will miss you.");
        alert->setButtons({"Stay", "Quit"});
        // The handler gets the index of the button in the order given to setButtons: 0 is Stay and
        // does nothing, 1 is Quit and ends the game.
        alert->addEventListener(NativeAlert::CLOSED,
                                [](int button) { button == 1 ? Device::current().exit() : void(); });
        alert->show(true);
    }

    void onLaunch(const std::vector<std::string>& arguments) {
        if (const auto leftAt = readFile(Folders::data() / "left")) {
            const auto away = WallClock::nowSeconds() - std::stoll(std::string(asText(*leftAt)));
            say(fmt::format("back after {} by {}", away, arguments.at(0)));
        }
    }

    // Opening the stream empties the file first, so it holds just the latest leaving time. It must
    // come from the same WallClock that onLaunch reads, or the difference would mean nothing.
    void onLeave() {
        say("left");
        std::ofstream(Folders::data() / "left") << WallClock::nowSeconds();
    }

    Ref<TextField> _status;
    Ref<TextInput> _input;
};

/// A message over a veil, as a popup is shown.
class Notice : public Sprite {
protected:
    // The text spans 280 to 680 across and 290 to 350 down, which centres it on 960x640. On a
    // stage 480 wide it reaches past the right edge.
    void setUp() override {
        addChild(make<Quad>(960, 640, BLACK))->setAlpha(0.5);
        addChild(make<TextField>(400, 60, "Gone fishing", "Arial", 30, WHITE))->setPosition(280, 290);
    }
};

// The game that play::main is given to drive. Its say command looks up _screen when the step is
// played, not when the command is added, so it works on the screen that start has put up by then.
class Workshop : public play::Subject {
    void addCommands(play::CommandTable& commands) override {
        commands.add({"say text=TEXT", "",
                      [this](play::Player&, const play::Step& step) { _screen->say(step.setting("text")); }});
        commands.add({"cover [listening]", "", [](play::Player&, const play::Step& step) { cover(step); }});
        commands.add(
            {"notice", "", [](play::Player&, const play::Step&) { Display::overlay().addChild(make<Notice>()); }});
        play::addRandomCommands(commands);
    }

    /// A veil over everything, as a loading cover that stays would be; a listening one swallows the touches.
    static void cover(const play::Step& step) {
        const auto veil = Display::overlay().addChild(make<Quad>(960, 640, BLACK));
        // The empty handler does nothing, but having one makes the veil a listener. Random play
        // tells the two veils apart by it and gives a different complaint for each.
        if (!step.arguments.empty())
            veil->addEventListener(TouchEvent::ENDED, [] {});
    }

    void start(Runtime&) override { _screen = Display::stage().addChild(make<WorkshopScreen>()); }

    Ref<WorkshopScreen> _screen;
};

class Play : public testing::Test {
protected:
    // Builds the argument list as a shell would, with the program name first, the options next and
    // the script last: {"--lang", "fr"} becomes whiskora-play --lang fr .../test.play. The list
    // holds bare pointers, so the file string has to live until main returns.
    int run(const std::string& script, std::vector<const char*> options = {}) {
        const std::string file = _folder.path() / "test.play";
        std::ofstream(file) << script;
        options.insert(options.begin(), "whiskora-play");
        options.push_back(file.c_str());
        Workshop workshop;
        // GoogleTest allows one capture per stream at a time, so both must be fetched again before
        // the next run can start.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        setenv("TMPDIR", _folder.path().c_str(), true);
        const int exitCode = play::main(static_cast<int>(options.size()), options.data(), workshop);
        _errors = testing::internal::GetCapturedStderr();
        _output = testing::internal::GetCapturedStdout();
        return exitCode;
    }

    test::TemporaryFolder _folder;
    // Both texts belong to the latest run and are replaced by the next one, so check them before
    // calling run again.
    std::string _output;
    std::string _errors;
};

} // namespace

// One long script, in which each step builds on the state that the steps before it left.
TEST_F(Play, FindsAndTouchesEveryKindOfTarget) {
    // Some expected values follow from the screen. Six buttons are made but btn* counts 5, because
    // the hidden one is left out. "pla*" matches "played" while "pla" does not, so a text is
    // compared whole. The point 78%,110 is about 749 across and 10 below the list's top, which is
    // row 0 after wheeling back. The second back key dismisses the alert that the first one
    // raised.
    EXPECT_EQ(run(R"(
        wait-screen WorkshopScreen   # by its class
        tap "Play"
        expect "played"
        tap "Buy now"
        expect "bought"
        tap WorkshopScreen.plank[0]
        expect "pla*"
        expect-not "pla"
        expect-count btn* 5
        expect-blocked btnLocked

        tap list."row 1"
        expect "picked 1"
        expect-not "row 4"
        drag list@0.5,0.9 list@0.5,0.1
        tap "row 4"
        expect "picked 4"
        wheel list 10
        tap 78%,110
        expect "picked 0"

        tap TextInput
        type "Ré # mi" x
        key backspace
        key enter
        expect "hello Ré # mi"
        say text="\"quoted\". and dotted"
        expect "\"quoted\". and dotted"

        tap btnBrew
        skip 3590
        expect-not "brewed"
        wait-for "brewed"
        background 100
        expect "left"

        key back
        expect-blocked btnPlay
        key back
        expect-not alert
        key back
        tap alert."Quit"
        expect-exit)"),
              0)
        << _errors;
}

// One line of script that must fail, and a part of the message it must leave on the error stream.
struct Failing {
    const char* script;
    const char* complaint;
};

class PlayFailure : public Play, public testing::WithParamInterface<Failing> {};

// The faulty line is put second, between a wait that passes and an echo. That fixes the line
// number in the message, and the empty output proves that play stopped before the echo.
TEST_P(PlayFailure, NamesTheLineAndTheCauseAndLeavesAScreenshot) {
    EXPECT_EQ(run(fmt::format("wait 1\n{}\necho too far", GetParam().script)), 1);
    EXPECT_THAT(_errors, HasSubstr("test.play:2: "));
    EXPECT_THAT(_errors, HasSubstr(GetParam().complaint));
    EXPECT_THAT(_errors, HasSubstr("screenshot: "));
    EXPECT_EQ(_output, "");
}

// The misspelt "Plya" is given one second and must then list the texts that are in sight. Row 9
// exists but lies at 900 to 1000 in the list, far below its window.
INSTANTIATE_TEST_SUITE_P(, PlayFailure,
                         testing::Values(Failing{"tap btnCovered", "is covered by WorkshopScreen.lid"},
                                         Failing{"tap \"Covered\"", "is covered by WorkshopScreen.lid"},
                                         Failing{"tap \"Locked\"", "WorkshopScreen.btnLocked is untouchable"},
                                         Failing{"tap \"Hidden\"", "WorkshopScreen.btnHidden is hidden"},
                                         Failing{"expect \"row 9\"", "off the screen or clipped"},
                                         Failing{"wait-for \"Plya\" 1", "texts in sight: \"ready\" \"Play\""},
                                         Failing{"expect-not lid", "is in sight"}));

TEST_F(Play, FailsOnAProblemThatWasNotExpected) {
    EXPECT_EQ(run("tap btnBreak\nexpect-problem cheese\ntap btnBreak\necho done"), 1);
    EXPECT_THAT(_errors, testing::ContainsRegex("^[^\n]*test.play:3: unexpected missing texture: cheese\n$"));
    EXPECT_THAT(_output, HasSubstr("done"));
}

TEST_F(Play, RefusesAFaultyScriptBeforePlayingAnyOfIt) {
    EXPECT_EQ(run("echo started\ntpa btnPlay\ndrag btnPlay"), 2);
    EXPECT_THAT(_errors, HasSubstr("no command 'tpa'"));
    EXPECT_THAT(_errors, HasSubstr("usage: drag"));
    EXPECT_EQ(_output, "");
}

TEST_F(Play, RestartsOnTheSameSavesAndTheSameClock) {
    EXPECT_EQ(run("wait 5\nrestart 90 whiskora://gift\nexpect \"back after 90 by whiskora://gift\""), 0) << _errors;
    // Kept saves keep their clock, which is theirs alone as the saves are.
    const std::string saves = _folder.path() / "saves";
    EXPECT_EQ(run("wait 5", {"--data-dir", saves.c_str()}), 0) << _errors;
    // The whole permission set is compared, so a single extra bit for the group or for others
    // fails the test.
    EXPECT_EQ(std::filesystem::status(saves + "/play-clock").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Options are settled one by one: the size comes from the command line, while the script's desktop
// device still holds, which shows in the back key raising no alert.
TEST_F(Play, TakesOptionsFromTheScriptUnlessTheCommandLineGivesThem) {
    EXPECT_EQ(run("options --device desktop --size 480x320\nkey back\nexpect-not alert", {"--size", "800x480"}), 0)
        << _errors;
    EXPECT_EQ(Display::size().width, 800);
}

TEST_F(Play, PrintsTheTree) {
    EXPECT_EQ(run("tree"), 0);
    EXPECT_THAT(_output, HasSubstr("    btnLocked:Button 40,160 200x60 untouchable\n"));
    EXPECT_THAT(_output, HasSubstr(" Image 40,80 200x60 [plank]\n"));
    EXPECT_THAT(_output, testing::ContainsRegex("QuadBatch 300,90 [0-9x]+ \"Buy now\"\n"));
    EXPECT_THAT(_output, testing::Not(HasSubstr("Hidden")));
}

// The record starts afresh with each run, and holds what a passing check judged, by language and size: not the screen
// behind a veil over the whole screen, and nothing of a check that failed.
TEST_F(Play, RecordsTheClassesThatAPassingLayoutCheckJudged) {
    const std::string record = _folder.path() / "seen.txt";
    setenv("WHISKORA_LAYOUT_RECORD", record.c_str(), true);
    // Reads the file anew at each call and needs it to exist, so a run whose check failed must
    // still leave an empty file.
    const auto recorded = [&] { return std::string(asText(*readFile(record))); };

    EXPECT_EQ(run("expect-layout"), 0) << _errors;
    EXPECT_THAT(recorded(), HasSubstr("en 960x640 WorkshopScreen\n"));
    EXPECT_EQ(run("notice\nexpect-layout", {"--lang", "fr"}), 0) << _errors;
    // Compared whole, so neither the English line of the run before nor the WorkshopScreen under
    // the notice may appear.
    EXPECT_EQ(recorded(), "fr 960x640 Notice\nfr 960x640 Stage\n");
    // On a small stage the notice's text runs off the screen.
    EXPECT_EQ(run("notice\nexpect-layout", {"--size", "480x320"}), 1);
    EXPECT_EQ(recorded(), "");
    // The variable belongs to the whole process and would otherwise make later tests record as
    // well.
    unsetenv("WHISKORA_LAYOUT_RECORD");
}

TEST_F(Play, RandomPlayGoesOnWithoutLeavingAndStopsAtALockedScreen) {
    // Random touches may land on Break, so its problem is allowed beforehand; the fixed seed makes
    // the run repeatable.
    EXPECT_EQ(run("allow cheese\nrandom 400 seed=5"), 0) << _errors;
    EXPECT_THAT(_output, HasSubstr("400 random actions in "));

    const std::pair<const char*, const char*> locks[] = {
        {"cover", "nothing on the screen has answered a touch"},
        {"cover listening", "Quad has covered the screen for 9"},
    };
    for (const auto& [lock, complaint] : locks) {
        EXPECT_EQ(run(fmt::format("allow cheese\nrandom 20\n{}\nrandom 400", lock)), 1);
        EXPECT_THAT(_errors, HasSubstr("test.play:4: random 400\n  failed at "));
        EXPECT_THAT(_errors, HasSubstr(complaint));
        EXPECT_THAT(_errors, HasSubstr("screenshot: "));
    }
}
