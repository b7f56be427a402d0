#pragma once

#include "server/LocalServer.h"
#include "tools/play/Subject.h"

#include <functional>
#include <optional>

namespace play {

struct Step;

/// Whiskora as the subject of a script, with the server that it hosts unless it was given one.
class Game : public Subject {
public:
    void addCommands(CommandTable& commands) override;
    void start(platform::Runtime& runtime) override;
    void stop() override;

private:
    void startServer();
    void prepareAccount(const Step& step);
    void expectAccount(const Step& step);
    server::LocalServer& hostedServer();

    std::optional<server::LocalServer> _server;
    /// Kept, so that the server comes back where the game looks for it.
    server::ServerOptions _serverOptions;
    std::function<void()> _sendRivalAway;
};

} // namespace play
