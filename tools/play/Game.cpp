#include "tools/play/Game.h"

#include "Whiskora_mobile.h"
#include "platform/data/Strings.h"
#include "platform/device/Runtime.h"
#include "platform/storage/Folders.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Duel.h"
#include "tools/play/Script.h"

namespace play {
namespace {

std::optional<int> numberSetting(const Step& step, std::string_view name) {
    const std::optional<double> number = platform::parseNumber(step.setting(name));
    return number ? std::optional(platform::truncateToInt(*number)) : std::nullopt;
}

} // namespace

void Game::addCommands(CommandTable& commands) {
    commands.add({"account SETTING...",
                  "Shapes the account that the first login creates: boss=N, and any of name=, credit1=, credit2=, "
                  "tokens=, rank=, map= and cards= (spare cards up to so many)",
                  [this](Player&, const Step& step) { prepareAccount(step); }});
    commands.add({"server-stop", "Takes the hosted server down", [this](Player&, const Step&) { _server.reset(); }});
    commands.add({"server-start", "Brings it back", [this](Player&, const Step&) { startServer(); }});
    addDuelCommands(commands);
}

void Game::start(platform::Runtime& runtime) {
    if (runtime.options().serverUrl.empty())
        startServer();
    game::Whiskora_mobile::launch(runtime, _server ? _server->gatewayUrl() : runtime.options().serverUrl);
}

void Game::startServer() {
    _server = server::LocalServer::hostForGame(_serverOptions);
    _serverOptions.port = _server->port();
    _serverOptions.duelPort = _server->duelPort();
}

void Game::prepareAccount(const Step& step) {
    hostedServer().prepareAccount({.boss = numberSetting(step, "boss").value_or(1),
                                   .name = step.setting("name", server::AccountPreset{}.name),
                                   .credit1 = numberSetting(step, "credit1"),
                                   .credit2 = numberSetting(step, "credit2"),
                                   .lotteryTokens = numberSetting(step, "tokens"),
                                   .rank = numberSetting(step, "rank"),
                                   .map = numberSetting(step, "map"),
                                   .cards = numberSetting(step, "cards")});
}

server::LocalServer& Game::hostedServer() {
    if (!_server)
        throw StepFailure("this run hosts no server");
    return *_server;
}

} // namespace play
