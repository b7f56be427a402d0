// The device's alert dialog: a title, a message and a row of buttons, above everything that the game draws. It does
// not block. The Runtime draws it in the window; without one it only keeps its state, which tests can read.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"

#include <string>
#include <vector>

namespace platform {

class NativeAlert : public EventDispatcher {
public:
    /// The player answered, with the index of the button. Not raised by `hide`.
    static constexpr EventType<int> CLOSED{"NativeAlert.closed"};
    /// The index that CLOSED carries when the back key dismissed the alert.
    static constexpr int CANCELED = -1;

    /// False on a desktop.
    static bool isSupported();

    /// The alert in front, if any is showing. Alerts shown earlier wait behind it.
    static Ref<NativeAlert> showing();
    /// Tells that what `showing()` gives has to be drawn anew.
    static Signal<>& changes();

    /// These take effect at the next `show`.
    void setTitle(std::string title) { _title = std::move(title); }
    void setMessage(std::string message) { _message = std::move(message); }
    void setButtons(std::vector<std::string> labels) { _buttons = std::move(labels); }
    /// The system's theme number. The window has one look for all.
    void setTheme(int theme) { _theme = theme; }

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    const std::vector<std::string>& buttons() const { return _buttons; }
    int theme() const { return _theme; }

    /// Shows the alert, or replaces what it was showing. The back key dismisses a cancelable one. A showing alert
    /// keeps itself alive.
    void show(bool cancelable = false);
    void hide();
    bool isShowing() const;
    bool isCancelable() const { return _cancelable; }

    /// What a press on a button does: hides the alert, then raises CLOSED.
    void answer(int buttonIndex);

protected:
    void tearDown() override;

private:
    std::string _title;
    std::string _message;
    std::vector<std::string> _buttons;
    int _theme = 0;
    bool _cancelable = false;
};

} // namespace platform
