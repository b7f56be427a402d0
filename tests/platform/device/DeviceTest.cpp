/*
 * Drives the device layer through its public calls: command line parsing, stored tokens and ids,
 * web links, the script bridge, launch order, alerts and a real window. Two helpers feed most of
 * the tests: one turns words into launch options, the other opens a runtime on a given data
 * folder. Device, Display, Loop and Folders are reached through static calls, so what a test puts
 * there is not held by its own objects. The tests marked as slow measure real time and send input
 * through xdotool, so they need a screen and that tool; the others work offscreen.
 */
#include "platform/device/Device.h"

#include "platform/data/Digest.h"
#include "platform/device/CommandLine.h"
#include "platform/device/HiddenWebView.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/Window.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/ScrollContainer.h"
#include "platform/uikit/TextInput.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VirtualScreen.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

// Puts the program name in front, because a command line's first word is the program and not an
// option. A value from CommandLine::parse means the run is to end there, so it becomes nullopt
// here, and the refusal tests look for just that.
std::optional<LaunchOptions> parse(std::vector<const char*> words) {
    words.insert(words.begin(), "whiskora");
    CommandLine commandLine("whiskora", "");
    const bool hasEnded = commandLine.parse(static_cast<int>(words.size()), words.data()).has_value();
    return hasEnded ? std::nullopt : std::optional(commandLine.options());
}

Ref<Runtime> runtimeIn(const std::filesystem::path& folder, Runtime::Screen screen = Runtime::Screen::Offscreen) {
    return make<Runtime>(LaunchOptions{.dataDirectory = folder, .arguments = {"whiskora://gift"}}, screen);
}

// The order of the fields matters: the screen and the folder are built before the runtime that
// uses them, and C++ destroys fields in reverse, so the runtime goes first and they outlast it.
class SlowWindow : public testing::Test {
protected:
    SlowWindow() {
        _runtime->launch([](Runtime&) {});
        runFor(0.3);
    }

    // Returns the sum of what turn() reports, so a result of 0 means that no turn in the period
    // ran a frame. The period is real time, which lets the callers check how often the loop wakes.
    int runFor(double seconds) {
        int frames = 0;
        for (const double end = WallClock::realUptime() + seconds; WallClock::realUptime() < end;) {
            frames += _runtime->turn();
        }
        return frames;
    }

    /// Runs xdotool, then the game until it has seen what the test waits for.
    bool perform(const std::string& actions, const std::function<bool()>& hasArrived) {
        // std::system gives 0 only when the command succeeded, so a failing xdotool shows up as
        // its own failure and not just as a wait that runs out.
        EXPECT_EQ(std::system(("xdotool " + actions).c_str()), 0);
        // The condition is asked before each turn and once more for the result, so it must be free
        // of side effects. Input arrives some turns after xdotool returns; the 20 seconds only
        // bound a wait that would otherwise never end.
        for (const double end = WallClock::realUptime() + 20; !hasArrived() && WallClock::realUptime() < end;) {
            _runtime->turn();
        }
        return hasArrived();
    }

    test::VirtualScreen _screen;
    test::TemporaryFolder _folder;
    Ref<Runtime> _runtime = runtimeIn(_folder.path(), Runtime::Screen::Window);
};

} // namespace

// Covers values that are changed on the way in, such as pt_br becoming pt-BR, as well as plain
// ones. With no words at all the arguments stay empty, so the program name must not leak into
// them.
TEST(CommandLine, ReadsTheGamesOptionsAndRefusesBadOnes) {
    const auto options = parse({"--device", "ios", "--size", "1920x1080", "--lang", "pt_br", "--debug", "--server",
                                "http://rats.example/amf/", "whiskora://?a=1,2"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->device, DeviceKind::Ios);
    EXPECT_EQ(options->height, 1080);
    EXPECT_EQ(options->language, "pt-BR");
    EXPECT_TRUE(options->debug);
    EXPECT_THAT(options->arguments, ElementsAre("whiskora://?a=1,2"));
    EXPECT_THAT(parse({})->arguments, ElementsAre());

    // Each pair breaks one rule: a size without a height, a zero width, a width too large, an
    // unknown device, a language with path characters, and a server address with a file scheme.
    // The second word is the faulty value, so it labels the failure.
    const std::vector<const char*> refused[] = {{"--size", "960"},   {"--size", "0x640"},  {"--size", "99999x640"},
                                                {"--device", "vax"}, {"--lang", "../etc"}, {"--server", "file:///x"}};
    for (const auto& words : refused) {
        EXPECT_FALSE(parse(words)) << words[1];
    }
}

TEST(CommandLine, ALaunchLinkIsNeverReadAsAnOption) {
    struct Case {
        std::vector<const char*> words;
        const char* dataDirectory;
        std::vector<std::string> link;
    };
    // A bare "--" ends the options, so the word after it is a link even if it looks like an
    // option. In the first case --data-dir=/etc must end up in the arguments and leave the data
    // directory empty.
    const Case cases[] = {
        {{"--", "--data-dir=/etc"}, "", {"--data-dir=/etc"}},
        {{"--lang", "fr", "--", "--server=http://rats.example/"}, "", {"--server=http://rats.example/"}},
        {{"--data-dir", "saves", "--size=960x640", "whiskora://gift"}, "saves", {"whiskora://gift"}},
        {{"--data-dir=saves", "--debug", "--", "-"}, "saves", {"-"}},
    };
    for (const Case& each : cases) {
        const auto options = parse(each.words);
        ASSERT_TRUE(options) << each.words.back();
        EXPECT_EQ(options->dataDirectory, each.dataDirectory) << each.words.back();
        EXPECT_EQ(options->arguments, each.link) << each.words.back();
        EXPECT_TRUE(options->serverUrl.empty());
    }
    // After the link, nothing more is taken: an option there is refused, not obeyed.
    for (const std::vector<const char*>& words :
         {std::vector{"whiskora://gift", "--data-dir=/etc"}, std::vector{"whiskora://gift", "--data-dir", "/etc"}}) {
        EXPECT_FALSE(parse(words)) << words[1];
    }
}

/// Whether any file under `folder` holds `text` as it stands.
bool isInTheClear(const std::filesystem::path& folder, const std::string& text) {
    // Compares raw bytes, so a value stored in some encoded form would not be found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && asText(*readFile(entry.path())).find(text) != std::string_view::npos)
            return true;
    return false;
}

TEST(LocalNotifications, ThePushTokenIsSealedAndStaysTheSame) {
    // The data folder is shared by the whole process, so the old one is remembered here and put
    // back at the end for the tests that follow.
    const std::filesystem::path before = Folders::data();
    const test::TemporaryFolder folder;
    Folders::setData(folder.path());
    const std::string made = make<LocalNotifications>()->token();
    EXPECT_EQ(made.size(), 64U);
    // A new object is made for each reading, so an equal token can only have come from what was
    // stored.
    EXPECT_EQ(make<LocalNotifications>()->token(), made);
    EXPECT_FALSE(isInTheClear(folder.path(), made));

    // An earlier version left it in the clear.
    const std::string earlier(64, 'e');
    // With the sealed token gone and a plain one in the settings, the next reading has to take
    // over the plain one. The second reading shows that it survived the move, and the search after
    // it that the plain copy is gone.
    EncryptedStore::removeItem("pushToken");
    ASSERT_TRUE(SettingsStore("notifications").set("token", earlier));
    EXPECT_EQ(make<LocalNotifications>()->token(), earlier);
    EXPECT_EQ(make<LocalNotifications>()->token(), earlier);
    EXPECT_FALSE(isInTheClear(folder.path(), earlier));
    Folders::setData(before);
}

TEST(Device, OpensOnlyWebLinks) {
    // The refused links have a wrong scheme, a leading dash, no host, a space or a line break.
    for (const char* link : {"file:///etc/passwd", "-e x", "http://", "http:///x", "https://a b", "http://a\n"}) {
        EXPECT_FALSE(Device::current().openUrl(link)) << link;
    }
    // The scheme may be in capitals, and shell characters in the query do not make a link invalid.
    // The count of one below also proves that none of the refused links was recorded as opened.
    EXPECT_TRUE(Device::current().openUrl("HTTPS://rats.example/?q=$(x);y"));
    EXPECT_EQ(Device::current().openedUrls().size(), 1u);
}

// Calls into the page wait for the loop: the list is still empty after both calls, and only
// Loop::settle() fills it, in the order of the calls. The function "absent" does not exist in the
// page, so its call ends in FAILED.
TEST(HiddenWebView, AnswersThroughTheBridgeOnALaterTurn) {
    Device::install(DeviceProfile::of(DeviceKind::Ios, "fr-CA"));
    std::vector<std::string> heard;
    const auto view = make<HiddenWebView>();
    view->addCallback("onLanguage", [&heard](const std::string& language) { heard.push_back(language); });
    view->addEventListener(HiddenWebView::FAILED, [&heard] { heard.push_back("failed"); });
    view->loadString(R"(<script>function language() { bridge.call("onLanguage", navigator.language); }</script>)");
    view->call("language");
    view->call("absent");
    EXPECT_THAT(heard, ElementsAre());
    Loop::settle();
    EXPECT_THAT(heard, ElementsAre("fr-CA", "failed"));
}

TEST(Runtime, KeepsOneDeviceIdForEachDataFolderAndSharesNoFolder) {
    const test::TemporaryFolder folder;
    // The second runtime must throw while the first still holds the folder. The first is released
    // when the lambda returns, which is what lets the next call open the same folder again.
    const auto deviceIdIn = [&](const char* name) {
        const auto runtime = runtimeIn(folder.path() / name);
        EXPECT_THROW(runtimeIn(folder.path() / name), std::runtime_error);
        return Device::current().profile().ids->device;
    };
    EXPECT_EQ(deviceIdIn("a"), deviceIdIn("a"));
    EXPECT_NE(deviceIdIn("a"), deviceIdIn("b"));
}

TEST(Runtime, ADamagedDeviceIdIsKeptUntilThePlayerStartsAnew) {
    const test::TemporaryFolder folder;
    const std::string whole = "0123456789abcdef0123456789abcdef";
    // In order: empty, 16 digits, the right length of 32 but ending in a control byte, 32 digits
    // and a line break, and 64 digits. Only exactly 32 hexadecimal digits count as whole.
    const std::string damaged[] = {"", "0123456789abcdef", "0123456789abcdef0123456789abcde\x01", whole + "\n",
                                   whole + whole};
    std::vector<std::string> deviceIds;
    for (const std::string& content : damaged) {
        const std::filesystem::path data = folder.path() / std::to_string(deviceIds.size());
        const std::filesystem::path file = data / "device-id";
        ASSERT_TRUE(saveFile(file, asBytes(content)));
        std::string deviceId;
        {
            // The inner scope ends this runtime before the folder is opened again below, since two
            // runtimes may not share one.
            const auto runtime = runtimeIn(data);
            EXPECT_EQ(runtime->damagedInstallId(), file) << content;
            EXPECT_EQ(*readFile(file), toBytes(content)) << "nothing new before the player chooses";
            deviceId = Device::current().profile().ids->device;
            // Until this call the damaged file stays as it was, and the device runs on an id that
            // is not yet saved. The call keeps the old bytes in device-id.damaged and makes the
            // running id permanent, so the next runtime reports the same one.
            runtime->replaceInstallId();
        }
        EXPECT_EQ(*readFile(data / "device-id.damaged"), toBytes(content));
        const auto again = runtimeIn(data);
        EXPECT_FALSE(again->damagedInstallId());
        EXPECT_EQ(Device::current().profile().ids->device, deviceId) << content;
        deviceIds.push_back(deviceId);
    }
    // unique only finds equal neighbours, hence the sort. It returns the range of left-over
    // elements, which is empty when every id differs.
    std::ranges::sort(deviceIds);
    EXPECT_EQ(std::ranges::unique(deviceIds).begin(), deviceIds.end()) << "no two installs share an account";

    ASSERT_TRUE(saveFile(folder.path() / "whole/device-id", asBytes(whole)));
    const auto runtime = runtimeIn(folder.path() / "whole");
    EXPECT_FALSE(runtime->damagedInstallId());
    // The device id is a hash derived from the stored text, not that text itself.
    EXPECT_EQ(Device::current().profile().ids->device, sha1Hex("device " + whole));
}

TEST(Runtime, GivesTheLaunchArgumentsBeforeTheFirstActivation) {
    const test::TemporaryFolder folder;
    std::vector<std::string> heard;
    // The link handler assigns the list while the activation handler appends to it. Were
    // activation to come first, the assignment would wipe out its entry, so the expected pair
    // holds only in the right order.
    runtimeIn(folder.path())->launch([&heard](Runtime&) {
        Device::current().addEventListener(DeviceEvent::ACTIVATE, [&heard] { heard.push_back("activate"); });
        Device::current().addEventListener(DeviceEvent::INVOKE,
                                           [&heard](const std::vector<std::string>& links) { heard = links; });
    });
    Device::current().activate();
    EXPECT_THAT(heard, ElementsAre("whiskora://gift", "activate"));
}

TEST(Runtime, DrawsAnAlertThatCanBeReplacedHiddenAndAnswered) {
    const test::TemporaryFolder folder;
    const auto runtime = runtimeIn(folder.path());
    std::vector<int> answers;
    const auto alert = make<NativeAlert>();
    alert->addEventListener(NativeAlert::CLOSED, [&answers](int index) { answers.push_back(index); });
    // An alert on display must swallow keys, so this listener fails the test as soon as one
    // reaches the device.
    Device::current().addEventListener(DeviceEvent::KEY_DOWN, [] { ADD_FAILURE() << "a key got past the alert"; });

    alert->setButtons({"OK"});
    alert->show();
    // Neither BACK nor hide() counts as an answer here: the list checked at the end holds only the
    // later tap.
    runtime->pressKey(KeyCode::BACK);
    alert->hide();
    EXPECT_EQ(Display::overlay().numChildren(), 0);

    // Showing an alert that is already up must replace it and not stack a second one, hence the
    // single child expected below.
    alert->show();
    alert->setButtons({"Stay", "Quit"});
    alert->show(true);
    ASSERT_EQ(Display::overlay().numChildren(), 1);
    const auto panel = as<Container>(Display::overlay().childByName<Container>("alert")->childAt(1));
    // Button names count from 0, so button1 is "Quit" and the answer is 1.
    Display::touches().tap(panel->childByName("button1")->stageBounds().center());
    EXPECT_EQ(Display::overlay().numChildren(), 0);
    EXPECT_THAT(answers, ElementsAre(1));
}

// The mouse positions match the nodes' stage coordinates: 150,120 lies in the text field, 600,350
// in the list and 200,400 in the middle of the map. Moving a node means moving its clicks too.
TEST_F(SlowWindow, RealMouseAndKeysReachTheRightNodes) {
    const auto list = Display::stage().addChild(make<ScrollContainer>(300, 300));
    list->setPosition(500, 100);
    list->addChild(make<Quad>(300, 2000));
    // Without elastic edges the list stops at its limits, so exact positions can be compared.
    list->setElasticEdges(false);
    const auto input = Display::stage().addChild(make<TextInput>(200, 40));
    input->setPosition(100, 100);
    const auto map = Display::stage().addChild(make<Quad>(200, 200));
    map->setPosition(100, 300);
    double zoom = 1;
    int key = 0;
    map->addEventListener(TouchEvent::PINCH, [&zoom](const Pinch& pinch) { zoom *= pinch.ratio; });
    Device::current().addEventListener(DeviceEvent::KEY_DOWN, [&key](int code) { key = code; });

    EXPECT_TRUE(perform("mousemove 150 120 click 1", [&] { return input->hasFocus(); }));
    EXPECT_TRUE(perform("search --name Whiskora windowfocus --sync key r a t s BackSpace",
                        [&] { return input->text() == "rat"; }));
    // The pointer goes up from 350 to 150, and the list must follow by the full 200. The button
    // stays down, so the position can be checked before the release.
    EXPECT_TRUE(perform("mousemove 600 350 mousedown 1 mousemove 600 300 mousemove 600 150",
                        [&] { return list->verticalScrollPosition() == 200; }));
    EXPECT_TRUE(perform("mouseup 1", [&] { return !list->isScrolling(); }));
    // Read only once the list has come to rest, because the wheel step below is measured from
    // here.
    const double dragged = list->verticalScrollPosition();
    // Button 4 is the wheel turned up in X11. Over the list it scrolls back by 80; over the map,
    // which listens for pinches, the same turn zooms in.
    EXPECT_TRUE(perform("click 4", [&] { return list->verticalScrollPosition() == dragged - 80; }));
    EXPECT_TRUE(perform("mousemove 200 400 click 4", [&] { return zoom > 1; }));
    EXPECT_TRUE(perform("key Escape", [&] { return key == KeyCode::BACK; }));
}

TEST_F(SlowWindow, DrawsNothingWhileIdleAndSleepsWhileMinimised) {
    const int drawn = _runtime->window().counters().framesDrawn;
    // Frames still run while idle, between 10 and 62 in a second, but the window's count of drawn
    // frames must not move.
    EXPECT_THAT(runFor(1), testing::AllOf(testing::Ge(10), testing::Le(62)));
    EXPECT_EQ(_runtime->window().counters().framesDrawn, drawn);

    Device& device = Device::current();
    _runtime->window().minimized.dispatch();
    EXPECT_FALSE(device.isActive());
    // At 0.1 frames a second a frame is due only every ten seconds. At least 2 turns in one second
    // show that the loop does not sleep through that whole gap, and at most 20 that it does not
    // spin.
    device.setFrameRate(0.1);
    int turns = 0;
    Loop::pollers().add([&turns] { ++turns; });
    EXPECT_EQ(runFor(1), 0);
    EXPECT_THAT(turns, testing::AllOf(testing::Ge(2), testing::Le(20)));
}
