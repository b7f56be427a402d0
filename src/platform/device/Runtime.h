// What an application runs in: the data folder, the device, the window and the loop that ties them together.
#pragma once

#include "platform/device/LaunchOptions.h"
#include "platform/events/Object.h"
#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Dialog;
class Window;

class Runtime : public Object {
public:
    enum class Screen { Window, Offscreen };

    /// Puts the application on `Display::overlay()`. It may throw a sentence for the player.
    using Start = std::function<void(Runtime&)>;

    /// A whole program: reads the options, opens the window, starts the application and runs it to its end.
    static int main(int argc, const char* const* argv, const Start& start);

    /// For when the game cannot go on: says why in a dialog, whatever the device, whose one button ends it.
    static void showFatalError(const std::string& message);

    /// Takes the data folder and installs the device. Throws std::runtime_error, with a sentence for the player.
    Runtime(LaunchOptions options, Screen screen);
    ~Runtime() override;

    const LaunchOptions& options() const { return _options; }
    /// An offscreen one is opened only when it is first asked for.
    Window& window();

    /// Starts the application, then gives it its launch and foreground notices.
    void launch(const Start& start);
    /// Takes turns until the application exits, and returns its exit code.
    int run();
    /// Serves input and the loop in real time, sleeping when there is nothing to do. True if a frame passed.
    bool turn();

    /// The file of the id that the device's account goes by, when it held no id. It stays as it was, and nothing
    /// new is written, until the player chooses to start anew.
    const std::optional<std::filesystem::path>& damagedInstallId() const { return _damagedInstallId; }
    /// Sets the damaged file aside and keeps in its place the new id that the device already goes by.
    void replaceInstallId();

    /// The keyboard. An alert has the first claim on it, then the focused text input, then the application.
    void pressKey(int keyCode);
    void typeText(const std::string& text);

protected:
    void setUp() override;
    void tearDown() override;

private:
    void installDevice();
    std::string readInstallId();
    void connectWindow();
    void presentAlert();
    void sleepUntil(double time);
    void runFrame(double now, double period);
    void prepareDrawing();

    LaunchOptions _options;
    Screen _screen;
    FolderLock _dataLock;
    std::unique_ptr<Window> _window;
    Ref<Dialog> _dialog;
    /// When the last frame ran, and when it was due.
    double _lastFrame = 0;
    double _lastFrameDue = 0;
    int _framesRun = 0;
    bool _isPreparingDrawing = true;
    std::optional<std::filesystem::path> _damagedInstallId;
    std::string _freshInstallId;
};

} // namespace platform
