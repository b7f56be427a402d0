/*
 * Checks two saves in turn before launching the game: the device id, then the store that
 * `_hostServer` opens. A damaged one stops the sequence with a question, and the answer either
 * quits or runs the step held in `_startAnew`, which replaces that save and goes on to
 * `checkStore`. `_launch` is reached only when the server callback is empty or returns without
 * throwing. While a question is open, `_waiting` makes the object own itself.
 */
#include "plugins/application/managers/DamagedSaves.h"

#include "platform/data/Archive.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/uikit/Dialog.h"
#include "plugins/application/Application.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

constexpr int START_ANEW = 0;
constexpr int THEME = 4;

/// Should the texts be the very file that is damaged too, the player still reads why the game waits.
const std::map<std::string_view, std::string_view> UNTRANSLATED = {
    {"DAMAGEDSAVE_ALERT_TITLE", "A save is damaged"},
    {"DAMAGEDSAVE_ALERT_DEVICE", "The file that ties this device to its account cannot be read:\n%@"},
    {"DAMAGEDSAVE_ALERT_SERVER", "The file that holds this device's accounts cannot be read:\n%@"},
    {"DAMAGEDSAVE_ALERT_CHOICE",
     "Start anew with a new account, and the file is kept aside. Or quit, and put a copy of the file back."},
    {"DAMAGEDSAVE_ALERT_START_ANEW", "Start anew"},
    {"BACKBUTTON_POPUP_QUIT", "Quit"},
};

// Reads the translations straight from the content archive and falls back to `UNTRANSLATED` for a
// key not found there. `at` throws for a key the table lacks, so every text used here needs an
// entry in it.
class Texts {
public:
    Texts() {
        const std::string language = Application::chooseLanguage();
        if (const auto archive = Archive::read(Folders::content() / "xml" / language / "i18n.bin"))
            _strings = archive->xml("strings.xml");
    }

    std::string operator()(std::string_view key) const {
        if (const Xml found = _strings ? _strings.childWith("string", "name", key) : Xml())
            return found.text();
        return std::string(UNTRANSLATED.at(key));
    }

private:
    Xml _strings;
};

} // namespace

void DamagedSaves::check(Runtime& runtime, HostServer hostServer, Launch launch) {
    // The temporary reference lasts to the end of this statement, long enough for a check that
    // finds no damage. Otherwise `ask` has taken a reference of its own.
    make<DamagedSaves>(runtime, std::move(hostServer), std::move(launch))->checkDeviceId();
}

DamagedSaves::DamagedSaves(Runtime& runtime, HostServer hostServer, Launch launch)
    : _runtime(runtime), _hostServer(std::move(hostServer)), _launch(std::move(launch)) {}

void DamagedSaves::checkDeviceId() {
    if (const auto& file = _runtime.damagedInstallId())
        return ask("DAMAGEDSAVE_ALERT_DEVICE", *file, &DamagedSaves::startWithNewId);
    checkStore();
}

void DamagedSaves::startWithNewId() {
    _runtime.replaceInstallId();
    checkStore();
}

void DamagedSaves::startWithNewStore() {
    Database::setAside(_damagedStore, "given up by the player");
    // Runs the server callback again now that the damaged store is set aside. Another damaged file
    // leads to another question.
    checkStore();
}

void DamagedSaves::checkStore() {
    if (_hostServer) {
        // Starting the server is itself the test of the store. The `DamagedFile` handler has to
        // come before the general one, which would end in a fatal error instead of a question.
        try {
            _hostServer();
        } catch (const DamagedFile& damage) {
            fmt::print(stderr, "whiskora: {}\n", damage.what());
            _damagedStore = damage.file();
            return ask("DAMAGEDSAVE_ALERT_SERVER", _damagedStore, &DamagedSaves::startWithNewStore);
        } catch (const std::exception& error) {
            // A server that cannot start, for its cards or its folder, leaves nothing to play.
            return Runtime::showFatalError(error.what());
        }
    }
    // Outside the `try`, so an error from the launch is not taken for one of the server.
    _launch();
}

void DamagedSaves::ask(std::string_view messageKey, const std::filesystem::path& file, Step startAnew) {
    const Texts text;
    const std::string title = text("DAMAGEDSAVE_ALERT_TITLE");
    const std::string message =
        replaceFirst(text(messageKey), "%@", file.string()) + "\n\n" + text("DAMAGEDSAVE_ALERT_CHOICE");
    const std::vector<std::string> buttons = {text("DAMAGEDSAVE_ALERT_START_ANEW"), text("BACKBUTTON_POPUP_QUIT")};
    _startAnew = startAnew;
    _waiting = refOf(this);
    if (NativeAlert::isSupported()) {
        const auto alert = make<NativeAlert>();
        alert->setTitle(title);
        alert->setMessage(message);
        alert->setButtons(buttons);
        alert->setTheme(THEME);
        alert->addEventListener(NativeAlert::CLOSED, callback(&DamagedSaves::answer));
        alert->show();
        _alert = alert;
    } else {
        // A desktop has no alerts of its own: the window draws one.
        _alert = Display::overlay().addChild(make<Dialog>(title, message, buttons));
        _alert->addEventListener(Dialog::ANSWERED, callback(&DamagedSaves::answer));
    }
}

void DamagedSaves::answer(int button) {
    // The local reference takes over from `_waiting`, so the object lives to the end of this
    // method. `_waiting`, `_alert` and `_startAnew` are all cleared before the step runs, because
    // the step may ask the next question and set them again.
    const Ref<DamagedSaves> keepAlive = std::exchange(_waiting, nullptr);
    destroyAndReset(_alert);
    if (button != START_ANEW)
        return Device::current().exit(EXIT_FAILURE);
    (this->*std::exchange(_startAnew, nullptr))();
}

} // namespace game
