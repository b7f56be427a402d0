// The device that the game runs on: what it says about itself, its notices (launch, foreground, background, keys)
// and what the game may ask of it. The Runtime feeds it from the window; a test feeds it by hand.
#pragma once

#include "platform/device/DeviceProfile.h"
#include "platform/device/KeyCode.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DeviceEvent {
    /// The launch, with its arguments. It comes before the first ACTIVATE.
    static constexpr EventType<std::vector<std::string>> INVOKE{"invoke"};
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    /// A key that neither a dialog nor a text input took, with its `KeyCode`.
    static constexpr EventType<int> KEY_DOWN{"keyDown"};
    /// The application is about to end.
    static constexpr EventType<> EXITING{"exiting"};
};

class Device : public EventDispatcher {
public:
    static constexpr double FULL_FRAME_RATE = 60;

    /// The installed device; a desktop if none was.
    static Device& current();
    /// Makes a new device the current one.
    static Device& install(DeviceProfile profile);

    explicit Device(DeviceProfile profile);

    /// Writable so that a test can take the network away.
    DeviceProfile& profile() { return _profile; }
    const Capabilities& capabilities() const { return _profile.capabilities; }
    DeviceKind kind() const { return _profile.kind; }

    /// The version number of the application's descriptor.
    static std::string applicationVersion();

    /// Dispatches INVOKE, then ACTIVATE.
    void launch(const std::vector<std::string>& arguments);
    /// Each dispatches its notice only when it changes the state.
    void activate();
    void deactivate();
    bool isActive() const { return _active; }

    void pressKey(int keyCode);

    /// Frames a second. Timers and sockets are served whatever it is.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);

    /// Whether the screen is kept from going to sleep.
    bool keepsAwake() const { return _keepsAwake; }
    void setKeepAwake(bool keepAwake) { _keepsAwake = keepAwake; }

    /// How the game's sound lives with the rest of the device: `AMBIENT_AUDIO` plays along with other applications'
    /// sound and falls silent with the ringer. Empty until the game chooses.
    static constexpr const char* AMBIENT_AUDIO = "ambient";
    const std::string& audioPlaybackMode() const { return _audioPlaybackMode; }
    void setAudioPlaybackMode(std::string mode) { _audioPlaybackMode = std::move(mode); }

    /// Dispatches EXITING; the application ends once the current frame is over.
    void exit(int code = 0);
    std::optional<int> exitCode() const { return _exitCode; }

    /// Opens an http or https link in the browser and refuses anything else.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    /// Without a browser, as in tests and scripted runs, links are only noted.
    void setBrowser(std::function<bool(const std::string&)> browser) { _browser = std::move(browser); }

private:
    DeviceProfile _profile;
    bool _active = false;
    bool _keepsAwake = false;
    std::string _audioPlaybackMode;
    double _frameRate = FULL_FRAME_RATE;
    std::optional<int> _exitCode;
    std::vector<std::string> _openedUrls;
    std::function<bool(const std::string&)> _browser;
};

} // namespace platform
