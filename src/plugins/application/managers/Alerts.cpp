/*
 * Shows the game's messages through a single native dialog, filled anew for each message. A public
 * method pairs every button label with an action; `show` keeps the pairs in `_choices` and gives
 * the dialog only the labels. The dialog answers with a button index, which `onClosed` turns back
 * into the matching action. The reconnect alerts share one action, which raises two events on the
 * `dispatcher` bus.
 */
#include "plugins/application/managers/Alerts.h"

#include "fw/tools/text/GetTrad.h"
#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "plugins/application/commands/events/ConnectionEvent.h"

namespace game {
namespace {

constexpr int THEME = 4;

std::string text(std::string_view key) {
    return GetTrad::getString(key);
}

} // namespace

Alerts& Alerts::getInstance() {
    static platform::ProcessWide<Ref<Alerts>> instance([] { return make<Alerts>(); });
    return **instance;
}

void Alerts::setUp() {
    // Without native dialogs `_dialog` stays null, which `show` and `close` take as the sign to do
    // nothing.
    if (!NativeAlert::isSupported())
        return;
    _dialog = make<NativeAlert>();
    _dialog->setTheme(THEME);
    _dialog->addEventListener(NativeAlert::CLOSED, callback(&Alerts::onClosed));
}

void Alerts::wifiAlert() {
    offerReconnect("CONNECTIONISSUE_ALERT_TITLE", "CONNECTIONISSUE_ALERT_MESSAGE");
}

void Alerts::disconnectedAlert() {
    offerReconnect("SERVERISSUE_ALERT_TITLE", "SERVERISSUE_ALERT_MESSAGE");
}

void Alerts::badConnection() {
    offerReconnect("SERVERISSUE_ALERT_UNAVAILABLE_TITLE", "SERVERISSUE_ALERT_UNAVAILABLE_MESSAGE");
}

void Alerts::newAccountRefused() {
    show(text("NEWACCOUNT_ALERT_TITLE"), text("NEWACCOUNT_ALERT_MESSAGE"), {{text("SERVERISSUE_ALERT_BUTTON")}});
}

void Alerts::facebookErrorAlert() {
    show(text("FBISSUE_ALERT_TITLE"), text("FBISSUE_ALERT_MESSAGE"), {{text("FBISSUE_ALERT_BUTTON")}});
}

void Alerts::confirmMerge(Callback<> onConfirm, Callback<> onCancel) {
    // The last argument makes a dismissal count as button 1, so `onConfirm` runs only on a press
    // of button 0.
    show(
        text("FBMERGE_PROPOSAL"), text("FBMERGE_ALERT_MERGEACCOUNTS"),
        {{text("SERVERISSUE_ALERT_BUTTON"), onConfirm}, {text("CHALLENGEINVIT_BUTTON_WAITINGRANDOM_CANCEL"), onCancel}},
        1);
}

void Alerts::mergeError(Callback<> onRetry, Callback<> onCancel) {
    show(text("FBMERGE_PROPOSAL"), text("SERVERISSUE_ALERT_UNAVAILABLE_MESSAGE"),
         {{text("LOADINGERROR_POPUP_ROOM_FULL_BUTTON_RECONNECT"), onRetry},
          {text("CHALLENGEINVIT_BUTTON_WAITINGRANDOM_CANCEL"), onCancel}},
         1);
}

void Alerts::didAlreadyLinked() {
    show(text("FBMERGE_PROPOSAL"), text("FBMERGE_ALERT_ALREADYMERGED_FACEBOOK"), {{"OK"}});
}

void Alerts::fbUidAlreadyLinked() {
    show(text("FBMERGE_PROPOSAL"), text("FBMERGE_ALERT_ALREADYMERGED_DID"), {{"OK"}});
}

void Alerts::backAlert() {
    // Staying is button 0, the default for a dismissal, so only a press on the other button exits.
    show(text("EVOLVE_POPUP_CANCELTRADE_TITLE"), text("BACKBUTTON_POPUP_MESSAGE"),
         {{text("BACKBUTTON_POPUP_STAY")}, {text("BACKBUTTON_POPUP_QUIT"), [] { Device::current().exit(0); }}});
}

void Alerts::isNewerVersion(bool android, Callback<> onOpenStore) {
    show(text("VERSION_ALERT_TITLE"), text("VERSION_ALERT_MESSAGE"),
         {{text(android ? "VERSION_ALERT_BUTTON_GOOGLEP" : "VERSION_ALERT_BUTTON_ITUNES"), onOpenStore}});
}

void Alerts::adV4VCNotAvailable(Callback<> onClosed) {
    show(text("AD_UNAVAILABLE_TITLE"), text("AD_UNAVAILABLE_DESCRIPTION"), {{text("AD_UNAVAILABLE_BUTTON"), onClosed}});
}

void Alerts::adV4VCProblem(Callback<> onClosed) {
    show(text("AD_PROBLEM_TITLE"), text("AD_PROBLEM_DESCRIPTION"), {{text("AD_PROBLEM_BUTTON"), onClosed}});
}

void Alerts::debug(const std::string& text) {
    show("DEBUG", text, {{"OK"}});
}

void Alerts::close() {
    if (_dialog)
        _dialog->hide();
}

void Alerts::offerReconnect(std::string_view titleKey, std::string_view messageKey) {
    show(text(titleKey), text(messageKey),
         {{text("LOADINGERROR_POPUP_GAMECONNECTION_FAIL_BUTTON_RECONNECT"), callback(&Alerts::reconnect)}});
}

void Alerts::show(const std::string& title, const std::string& message, std::vector<Choice> choices,
                  int backKeyChoice) {
    if (!_dialog)
        return;
    // The choices must be in place before the dialog is shown, as `onClosed` finds the action by
    // its position in this list. Those of a replaced alert are dropped without running.
    _choices = std::move(choices);
    _backKeyChoice = backKeyChoice;
    std::vector<std::string> labels;
    for (const Choice& choice : _choices)
        labels.push_back(choice.label);
    _dialog->setTitle(title);
    _dialog->setMessage(message);
    _dialog->setButtons(std::move(labels));
    _dialog->show(_choices.size() > 1);
}

void Alerts::onClosed(int index) {
    // The list is emptied before the action runs, because the action may itself open an alert and
    // fill `_choices` again.
    const std::vector<Choice> choices = std::exchange(_choices, {});
    if (index == NativeAlert::CANCELED)
        index = _backKeyChoice;
    // An index outside the list runs nothing, as when the choices are already gone.
    if (index >= 0 && index < std::ssize(choices))
        choices[index].action();
}

void Alerts::reconnect() {
    // The strong reference keeps the bus alive across both events, even if a listener of the first
    // lets go of it. Without a bus nothing is raised.
    if (const Ref<EventDispatcher> bus = dispatcher.lock()) {
        bus->dispatchEvent(ConnectionEvent::DECONNECT_USER);
        bus->dispatchEvent(ConnectionEvent::RESUME_ACCOUNT);
    }
}

} // namespace game
