// `whiskora-flood`: starts a real server on loopback, measures an honest player's calls and duel, then again while
// logged-in clients flood the duel server with room requests that they never read the answers of, and last how long
// the server takes to stop on SIGTERM during the flood. It prints one "name value" line a figure.
#pragma once

#include <filesystem>

namespace flood {

struct FloodOptions {
    std::filesystem::path server;
    int clients = 100;
    /// The longest that the flood may last, whatever happens.
    double seconds = 60;
};

/// Returns the exit code.
int run(const FloodOptions& options);

} // namespace flood
