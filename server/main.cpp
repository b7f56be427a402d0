// whiskora-server: the game server and the duel server, for games that run in other processes.
#include "platform/Report.h"
#include "platform/storage/Folders.h"
#include "platform/time/Workers.h"
#include "server/LocalServer.h"
#include "server/Serving.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

constexpr int DEFAULT_PORT = 8470;
constexpr int DEFAULT_DUEL_PORT = 4242;

// The options are bound by reference and must outlive the parsing. Capturing defaults is switched
// on first because it applies to options added afterwards; the help then shows the values that the
// variables hold at this moment.
void describeOptions(CLI::App& commandLine, server::ServerOptions& options, int& newAccountsBoss) {
    const CLI::Range anyPort(0, 65535);
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--data-dir", options.dataDirectory, "Where the accounts are kept")->type_name("DIR");
    commandLine.add_option("--port", options.port, "The gateway's port; 0 takes any free one")->check(anyPort);
    commandLine.add_option("--duel-port", options.duelPort, "The duel server's port; 0 takes any free one")
        ->check(anyPort);
    commandLine.add_option("--listen", options.address, "The address to listen on")->type_name("ADDRESS");
    commandLine
        .add_option("--new-accounts-at-boss", newAccountsBoss,
                    "Every account made from now on has beaten the bosses before this one; 0 leaves them new")
        ->check(CLI::NonNegativeNumber);
}

// Problems of any other severity are dropped here.
void printError(platform::Problem problem, const std::string& detail) {
    if (problem == platform::Problem::Error)
        std::cerr << detail << '\n';
}

} // namespace

int main(int argc, char** argv) {
    server::ServerOptions options{
        .dataDirectory = platform::Folders::data() / "server", .port = DEFAULT_PORT, .duelPort = DEFAULT_DUEL_PORT};
    CLI::App commandLine("Whiskora's game and duel server", "whiskora-server");
    int newAccountsBoss = 0;
    describeOptions(commandLine, options, newAccountsBoss);
    // The macro returns from `main` on a bad option, and also after printing the help, so nothing
    // has been started by then.
    CLI11_PARSE(commandLine, argc, argv);

    // Registered before the start, so that errors reported while starting are printed too.
    platform::problems().add(&printError);
    auto running = server::LocalServer::start(options);
    if (!running) {
        std::cerr << "whiskora-server: " << running.error() << '\n';
        return EXIT_FAILURE;
    }
    // `std::endl` flushes, so a process reading this through a pipe gets the line while the server
    // runs on.
    std::cout << "gateway " << running->gatewayUrl() << std::endl;
    if (newAccountsBoss > 0)
        running->prepareEveryAccount({.boss = newAccountsBoss});
    // `running` is destroyed when `main` returns, which is after the workers have been stopped.
    server::serveUntilSignalled();
    // A digest under way ends before the exit's clean-up takes the crypto library from under it.
    platform::Workers::stop();
    return EXIT_SUCCESS;
}
