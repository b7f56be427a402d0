/*
 * Runs the game as a script's subject and gives scripts commands that reach what the screen
 * doesn't show: the hosted server, its accounts, planned notifications and the launch source. Each
 * command is a step handler that returns quietly on success and throws StepFailure otherwise. The
 * hosted server lives in _server, which is empty until startServer() runs and again after a stop,
 * so commands reach it through hostedServer(). The ports it was given stay in _serverOptions and
 * outlast it, which lets scripts take it down and bring it back in mid-game.
 */
#include "tools/play/Game.h"

#include "Whiskora_mobile.h"
#include "fw/Consts.h"
#include "platform/data/Strings.h"
#include "platform/device/Extension.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Runtime.h"
#include "platform/storage/Folders.h"
#include "plugins/application/managers/DamagedSaves.h"
#include "server/store/Account.h"
#include "server/store/Store.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Duel.h"
#include "tools/play/DuelWatch.h"
#include "tools/play/Faults.h"
#include "tools/play/Pattern.h"
#include "tools/play/RandomPlay.h"
#include "tools/play/Rival.h"
#include "tools/play/Script.h"
#include "tools/play/SizeWatch.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {
namespace {

// Gives nothing when the setting doesn't parse as a number, so the caller chooses the default; a
// fraction is cut, so boss=2.7 counts as 2.
std::optional<int> numberSetting(const Step& step, std::string_view name) {
    const std::optional<double> number = platform::parseNumber(step.setting(name));
    return number ? std::optional(platform::truncateToInt(*number)) : std::nullopt;
}

// The cast of a null pointer is null too, so an extension that is absent and one of another type
// end in the same failure.
platform::LocalNotifications& notifications() {
    const auto extension = platform::Extension::open(platform::Extension::NOTIFICATIONS);
    const auto local = std::dynamic_pointer_cast<platform::LocalNotifications>(extension);
    if (!local)
        throw StepFailure("this device has no notifications");
    return *local;
}

int notificationId(const Step& step) {
    return platform::truncateToInt(step.number(0));
}

/// A planned notification, by its id and, when given, the pattern of its text.
void expectNotification(Player&, const Step& step) {
    const auto planned = notifications().find(notificationId(step));
    if (!planned)
        throw StepFailure(fmt::format("no notification {} is planned", notificationId(step)));
    // The pattern is optional, so the count of arguments is checked before text(1) is read.
    if (step.arguments.size() > 1 && !matches(step.text(1), planned->message))
        throw StepFailure(fmt::format("notification {} says \"{}\"", planned->id, planned->message));
}

void expectNoNotification(Player&, const Step& step) {
    if (notifications().find(notificationId(step)))
        throw StepFailure(fmt::format("notification {} is planned", notificationId(step)));
}

// Delivering is also the check: a false result fails the step as an unplanned id.
void openNotification(Player&, const Step& step) {
    if (!notifications().deliver(notificationId(step)))
        throw StepFailure(fmt::format("no notification {} is planned", notificationId(step)));
}

void expectSource(Player&, const Step& step) {
    if (!matches(step.text(0), fw::Consts::TRAFFIC_SOURCE))
        throw StepFailure("the traffic source is \"" + fw::Consts::TRAFFIC_SOURCE + "\"");
}

} // namespace

void Game::addCommands(CommandTable& commands) {
    commands.add({"account SETTING...",
                  "Shapes the account that the first login creates: boss=N, and any of name=, credit1=, credit2=, "
                  "tokens=, rank=, map= and cards= (spare cards up to so many)",
                  [this](Player&, const Step& step) { prepareAccount(step); }});
    commands.add({"server-stop", "Takes the hosted server down", [this](Player&, const Step&) { _server.reset(); }});
    commands.add({"server-start", "Brings it back", [this](Player&, const Step&) { startServer(); }});
    commands.add({"expect-account FIELD PATTERN",
                  "What the server keeps for the newest account: token (of notifications: device, other or nothing), "
                  "locale, tokens (of the "
                  "lottery), credit1 or credit2",
                  [this](Player&, const Step& step) { expectAccount(step); }});
    commands.add(
        {"expect-notification ID [PATTERN]", "A local notification is planned, saying so", expectNotification});
    commands.add({"expect-no-notification ID", "None is planned with that id", expectNoNotification});
    commands.add({"open-notification ID", "The player taps the notification, which launches the game from it",
                  openNotification});
    commands.add({"expect-source PATTERN", "Where the game was launched from, as it reports it", expectSource});
    addDuelCommands(commands);
    addDuelWatchCommands(commands);
    addSizeWatchCommands(commands);
    addRandomCommands(commands);
    // The server is handed over as a getter, not a reference, because server-stop and server-start
    // replace the object during a run. The function that comes back is kept for stop().
    _sendRivalAway = addRivalCommands(commands, [this]() -> server::LocalServer& { return hostedServer(); });
    // The last argument leads back into this method with another table, so a tour's steps know the
    // same commands as the script.
    addFaultCommands(
        commands, [this]() -> server::LocalServer& { return hostedServer(); },
        [this](CommandTable& table) { addCommands(table); });
}

void Game::start(platform::Runtime& runtime) {
    // As the game's own start does: damaged saves are the player's to give up, and a server that cannot start ends
    // the game with a dialog.
    game::DamagedSaves::HostServer hostServer;
    // With a server URL in the options hostServer stays empty, and this run hosts nothing.
    if (runtime.options().serverUrl.empty())
        hostServer = [this] { startServer(); };
    // The launch is a callback, so _server is read when the check lets the game go on, by which
    // time hostServer may have filled it. The lambda holds runtime by reference, so runtime must
    // outlive the check.
    game::DamagedSaves::check(runtime, hostServer, [this, &runtime] {
        game::Whiskora_mobile::launch(runtime, _server ? _server->gatewayUrl() : runtime.options().serverUrl);
    });
}

void Game::stop() {
    // The rival goes first, while the server still stands, since its commands reach the server
    // through hostedServer(), which throws once _server is empty. The function is unset if
    // addCommands() never ran.
    if (_sendRivalAway)
        _sendRivalAway();
    _server.reset();
}

void Game::startServer() {
    _server = server::LocalServer::hostForGame(_serverOptions);
    // The ports actually taken are written back into the options, so the next start asks for the
    // same ones. If the first start lands on port 5000, a server-start after a server-stop asks
    // for 5000 again, and the URL that the game was launched with still holds.
    _serverOptions.port = _server->port();
    _serverOptions.duelPort = _server->duelPort();
}

void Game::prepareAccount(const Step& step) {
    // Only boss and name get defaults here; a number left out or unreadable is passed on as empty,
    // which keeps it distinct from a given 0.
    hostedServer().prepareAccount({.boss = numberSetting(step, "boss").value_or(1),
                                   .name = step.setting("name", server::AccountPreset{}.name),
                                   .credit1 = numberSetting(step, "credit1"),
                                   .credit2 = numberSetting(step, "credit2"),
                                   .lotteryTokens = numberSetting(step, "tokens"),
                                   .rank = numberSetting(step, "rank"),
                                   .map = numberSetting(step, "map"),
                                   .cards = numberSetting(step, "cards")});
}

void Game::expectAccount(const Step& step) {
    server::Transaction transaction(hostedServer().store());
    const std::vector<int> ids = transaction.accountIds();
    if (ids.empty())
        throw StepFailure("the server has no account");
    // The newest account is taken to be the one with the highest id, whatever the order of the
    // list: of 3, 7 and 5 it is 7. The account is held by reference, so the transaction has to
    // stay open until the end of the method.
    const server::Account& account = transaction.get(*std::max_element(ids.begin(), ids.end()));
    const std::string field = step.text(0);
    std::string value;
    if (field == "token")
        value = account.notificationToken.empty()                      ? ""
                : account.notificationToken == notifications().token() ? "device"
                                                                       : "other";
    else if (field == "locale")
        value = account.locale;
    else if (field == "tokens")
        value = std::to_string(account.lotteryTokens);
    else if (field == "credit1")
        value = std::to_string(account.credit1);
    else if (field == "credit2")
        value = std::to_string(account.credit2);
    else
        throw StepFailure("no such field: " + field);
    if (!matches(step.text(1), value))
        throw StepFailure(fmt::format("the account's {} is \"{}\"", field, value));
}

// The reference holds only until _server is reset or replaced, so ask again for each use instead
// of keeping it.
server::LocalServer& Game::hostedServer() {
    if (!_server)
        throw StepFailure("this run hosts no server");
    return *_server;
}

} // namespace play
