#include "platform/device/Runtime.h"

#include "platform/audio/Mixer.h"
#include "platform/data/Digest.h"
#include "platform/device/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/device/Memory.h"
#include "platform/device/NativeAlert.h"
#include "platform/display/Display.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/Dialog.h"
#include "platform/uikit/TextInput.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

constexpr const char* TITLE = "Whiskora";
constexpr const char* INSTALL_ID_FILE = "device-id";
constexpr std::size_t INSTALL_ID_BYTES = 16;

/// The longest that sockets and timers go unserved between two frames, and the same while an answer is awaited.
constexpr double IDLE_NAP = 0.1;
constexpr double BUSY_NAP = 0.002;
/// After a stall, animations skip no more than this.
constexpr double LONGEST_FRAME = 0.25;
/// The driver is readied for later screens once the first ones have come up, which it would otherwise slow down.
constexpr int FRAMES_BEFORE_PREPARING = 300;

FolderLock takeDataFolder(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        Folders::setData(folder);
    }
    return *FolderLock::acquire(Folders::data());
}

/// As the game writes it: so many random bytes in hex digits, and nothing else.
bool isInstallId(std::string_view text) {
    const auto isHexDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    return text.size() == INSTALL_ID_BYTES * 2 && std::ranges::all_of(text, isHexDigit);
}

void keepScreenAwake(bool awake) {
    if (awake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

} // namespace

int Runtime::main(int argc, const char* const* argv, const Start& start) {
    CommandLine commandLine("whiskora", "Whiskora, a card duel among rats.");
    if (const auto exitCode = commandLine.parse(argc, argv)) {
        return *exitCode;
    }
    try {
        const auto runtime = make<Runtime>(commandLine.options(), Screen::Window);
        runtime->launch(start);
        return runtime->run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

void Runtime::showFatalError(const std::string& message) {
    fmt::print(stderr, "whiskora: {}\n", message);
    const auto dialog = Display::overlay().addChild(make<Dialog>(TITLE, message, std::vector<std::string>{"OK"}));
    dialog->addEventListener(Dialog::ANSWERED, [] { Device::current().exit(EXIT_FAILURE); });
}

Runtime::Runtime(LaunchOptions options, Screen screen)
    : _options(std::move(options)), _screen(screen), _dataLock(takeDataFolder(_options.dataDirectory)) {
    mapLargeBlocksApart();
}

Runtime::~Runtime() {
    Mixer::close();
}

void Runtime::setUp() {
    Display::setSize({_options.width, _options.height});
    if (_screen == Screen::Window) {
        connectWindow();
    }
    // An unseen run is silent too, unless the mix is to be captured.
    if (_screen == Screen::Window || SDL_getenv("SDL_AUDIODRIVER")) {
        Mixer::open();
    }
    installDevice();
    NativeAlert::changes().add(callback(&Runtime::presentAlert));
}

void Runtime::tearDown() {
    destroyAndReset(_dialog);
}

Window& Runtime::window() {
    if (!_window) {
        const PixelSize size{_options.width, _options.height};
        _window = std::make_unique<Window>(WindowOptions{TITLE, size, _screen == Screen::Offscreen});
    }
    return *_window;
}

void Runtime::connectWindow() {
    window().keyPressed.add(callback(&Runtime::pressKey));
    window().textTyped.add(callback(&Runtime::typeText));
    window().minimized.add([] { Device::current().deactivate(); });
    window().restored.add([] { Device::current().activate(); });
    window().closeRequested.add([] { Device::current().exit(); });
}

std::string Runtime::readInstallId() {
    const std::filesystem::path file = Folders::data() / INSTALL_ID_FILE;
    const std::string fresh = toHex(secureRandomBytes(INSTALL_ID_BYTES));
    const auto stored = readOrCreateFile(file, asBytes(fresh));
    if (!stored)
        throw std::runtime_error(stored.error());
    if (isInstallId(asText(*stored)))
        return std::string(asText(*stored));
    // The id is the account. Until the player gives it up, the device goes by the fresh one in memory alone.
    _damagedInstallId = file;
    _freshInstallId = fresh;
    return fresh;
}

void Runtime::replaceInstallId() {
    if (!_damagedInstallId)
        return;
    setAside(*_damagedInstallId, "not an id");
    if (const auto made = readOrCreateFile(*_damagedInstallId, asBytes(_freshInstallId));
        !made || asText(*made) != _freshInstallId)
        fmt::print(stderr, "whiskora: the new device id could not be kept in {}\n", _damagedInstallId->string());
    _damagedInstallId.reset();
}

void Runtime::installDevice() {
    const std::string language = _options.language.empty() ? systemLanguage() : _options.language;
    DeviceProfile profile = DeviceProfile::of(_options.device, language, readInstallId());
    profile.capabilities.screenWidth = Display::size().width;
    profile.capabilities.screenHeight = Display::size().height;
    Device& device = Device::install(std::move(profile));
    if (_screen == Screen::Window) {
        device.setBrowser(openInBrowser);
    }
}

void Runtime::launch(const Start& start) {
    start(*this);
    Device::current().launch(_options.arguments);
    // The first frame is due at once: it is the first that the player sees of the game.
    _lastFrame = WallClock::realUptime();
    _lastFrameDue = _lastFrame - 1 / Device::current().frameRate();
}

int Runtime::run() {
    while (!Device::current().exitCode()) {
        turn();
    }
    return *Device::current().exitCode();
}

bool Runtime::turn() {
    sleepUntil(_lastFrameDue + 1 / Device::current().frameRate());
    Loop::poll();
    // Read anew: coming to the foreground changes the rate.
    const double period = 1 / Device::current().frameRate();
    const double now = WallClock::realUptime();
    if (now < _lastFrameDue + period) {
        return false;
    }
    runFrame(now, period);
    prepareDrawing();
    return true;
}

void Runtime::prepareDrawing() {
    // One state a frame, between two frames, while nothing is being loaded.
    if (_window && _isPreparingDrawing && ++_framesRun > FRAMES_BEFORE_PREPARING && !Loop::busy())
        _isPreparingDrawing = _window->prepareAhead();
}

void Runtime::sleepUntil(double time) {
    const double seconds = std::clamp(time - WallClock::realUptime(), 0.0, Loop::busy() ? BUSY_NAP : IDLE_NAP);
    if (_screen == Screen::Window) {
        _window->pumpEvents(seconds);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

void Runtime::runFrame(double now, double period) {
    // Frames keep to their beat, but those that a stall cost are not made up for.
    _lastFrameDue = std::max(_lastFrameDue + period, now - period / 2);
    Loop::frame(std::min(now - std::exchange(_lastFrame, now), LONGEST_FRAME));
    if (_screen == Screen::Window && Device::current().isActive()) {
        keepScreenAwake(Device::current().keepsAwake());
        _window->draw();
    }
}

void Runtime::pressKey(int keyCode) {
    if (const auto alert = NativeAlert::showing()) {
        if (keyCode == KeyCode::BACK && alert->isCancelable()) {
            alert->answer(NativeAlert::CANCELED);
        } else if (keyCode == KeyCode::ENTER) {
            alert->answer(0);
        }
    } else if (const auto input = TextInput::focused(); !input || !input->pressKey(keyCode)) {
        Device::current().pressKey(keyCode);
    }
}

void Runtime::typeText(const std::string& text) {
    if (const auto input = TextInput::focused(); input && !NativeAlert::showing()) {
        input->typeText(text);
    }
}

void Runtime::presentAlert() {
    destroyAndReset(_dialog);
    if (const auto alert = NativeAlert::showing()) {
        _dialog = Display::overlay().addChild(make<Dialog>(alert->title(), alert->message(), alert->buttons()));
        _dialog->setName("alert");
        _dialog->addEventListener(Dialog::ANSWERED, callbackOn(alert, &NativeAlert::answer));
    }
}

} // namespace platform
