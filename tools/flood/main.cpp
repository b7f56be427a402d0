// whiskora-flood: how the server holds while one client floods it in one way or another.
#include "tools/flood/Flood.h"
#include "tools/flood/Kinds.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

namespace {

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

} // namespace

int main(int argc, char** argv) {
    flood::FloodOptions options{.server = besideThisProgram("whiskora-server")};
    CLI::App commandLine("Measures the server under one kind of flood on loopback", "whiskora-flood");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--server", options.server, "The server program to start")->type_name("PROGRAM");
    std::string kinds;
    for (const flood::Kind& kind : flood::floodKinds())
        kinds += fmt::format("\n  {}: {}", kind.name, kind.about);
    commandLine.add_option("--kind", options.kind, "The kind of flood:" + kinds)->type_name("KIND");
    commandLine.add_option("--clients", options.clients, "How many clients flood")->check(CLI::Range(1, 400));
    commandLine.add_option("--seconds", options.seconds, "The longest that the flood lasts")
        ->check(CLI::Range(1.0, 300.0));
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return flood::run(options);
    } catch (const std::exception& error) {
        std::cerr << "whiskora-flood: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
