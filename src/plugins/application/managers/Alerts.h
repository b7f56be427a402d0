#pragma once

#include "platform/events/EventDispatcher.h"
#include "plugins/application/Prelude.h"

namespace platform {
class NativeAlert;
}

namespace game {

/// The game's messages in the device's own dialog. A new alert replaces the one shown. Where there are no dialogs,
/// as on a desktop, nothing is shown and no callback runs.
class Alerts : public Object {
public:
    static Alerts& getInstance();

    /// The bus on which the reconnect buttons raise their events.
    Weak<EventDispatcher> dispatcher;

    // These three offer to reconnect.
    void wifiAlert();
    void disconnectedAlert();
    void badConnection();

    /// The server makes no more accounts today for this connection.
    void newAccountRefused();
    void facebookErrorAlert();
    void confirmMerge(Callback<> onConfirm, Callback<> onCancel);
    void mergeError(Callback<> onRetry, Callback<> onCancel);
    void didAlreadyLinked();
    void fbUidAlreadyLinked();

    /// Stay, or quit.
    void backAlert();
    void isNewerVersion(bool android, Callback<> onOpenStore);
    void adV4VCNotAvailable(Callback<> onClosed);
    void adV4VCProblem(Callback<> onClosed);
    void debug(const std::string& text);

    void close();

private:
    friend class platform::Factory;

    struct Choice {
        std::string label;
        Callback<> action;
    };

    Alerts() = default;
    void setUp() override;

    void offerReconnect(std::string_view titleKey, std::string_view messageKey);
    void show(const std::string& title, const std::string& message, std::vector<Choice> choices, int backKeyChoice = 0);
    void onClosed(int index);
    void reconnect();

    Ref<NativeAlert> _dialog;
    std::vector<Choice> _choices;
    /// What dismissing an alert of two buttons amounts to.
    int _backKeyChoice = 0;
};

} // namespace game
